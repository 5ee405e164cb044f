/*
 * Checks isOrdinaryFile on Windows. A file written in a scratch folder counts while it is normal,
 * read-only or archive, and stops counting once it is hidden or system. A folder never counts, and
 * neither does a path before its file is made.
 */
#include "platform/OrdinaryFile.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace tarnivo;

namespace {

struct AttributeCase : NamedCase {
    DWORD attributes; // given to the file after it is written
    bool expected;
};

class OrdinaryFileAttributes : public testing::TestWithParam<AttributeCase> { };

TEST_P(OrdinaryFileAttributes, CountOnlyOrdinaryFiles)
{
    const std::string scratch = scratchFolder().string();
    const std::string path = createFile(scratch, "MSINFO32.EXE");
    // ASSERT ends the test if the attribute cannot be set, so a failed call is never judged as
    // isOrdinaryFile's answer.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), GetParam().attributes));
    EXPECT_EQ(isOrdinaryFile(path), GetParam().expected);
    // Puts the file back to plain attributes, but only once the check above has passed.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Attributes, OrdinaryFileAttributes,
    testing::Values(AttributeCase {"Normal", FILE_ATTRIBUTE_NORMAL, true},
        AttributeCase {"ReadOnly", FILE_ATTRIBUTE_READONLY, true},
        AttributeCase {"Archive", FILE_ATTRIBUTE_ARCHIVE, true}, AttributeCase {"Hidden", FILE_ATTRIBUTE_HIDDEN, false},
        AttributeCase {"System", FILE_ATTRIBUTE_SYSTEM, false}),
    CaseName());

TEST(OrdinaryFile, FolderAndAbsentFileAreNot)
{
    const std::string scratch = scratchFolder().string();
    EXPECT_FALSE(isOrdinaryFile(createFolder(scratch, "Tools")));
    EXPECT_FALSE(isOrdinaryFile(scratch + "\\Tools\\MSINFO32.EXE"));
    createFile(scratch, "Tools\\MSINFO32.EXE");
    EXPECT_TRUE(isOrdinaryFile(scratch + "\\Tools\\MSINFO32.EXE"));
}

} // namespace
