#include "platform/OrdinaryFile.h"

#include "tests/platform/TemporaryFolder.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace tarnivo;

namespace {

struct AttributeCase {
    const char* name;
    DWORD attributes; // given to the file after it is written
    bool expected;
};

class OrdinaryFileAttributes : public testing::TestWithParam<AttributeCase> { };

TEST_P(OrdinaryFileAttributes, CountOnlyOrdinaryFiles)
{
    const TemporaryFolder temporary;
    const std::string path = temporary.addFile("MSINFO32.EXE");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), GetParam().attributes));
    EXPECT_EQ(isOrdinaryFile(path), GetParam().expected);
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
    const TemporaryFolder temporary;
    EXPECT_FALSE(isOrdinaryFile(temporary.addFolder("Tools")));
    EXPECT_FALSE(isOrdinaryFile(temporary.path() + "\\Tools\\MSINFO32.EXE"));
    temporary.addFile("Tools\\MSINFO32.EXE");
    EXPECT_TRUE(isOrdinaryFile(temporary.path() + "\\Tools\\MSINFO32.EXE"));
}

} // namespace
