/*
 * Checks isOrdinaryFile against entries made below the scratch folder. Only an existing file that
 * is not a folder, and whose own name does not start with a dot, counts. A dot at the start of a
 * parent folder's name does not matter.
 */
#include "platform/OrdinaryFile.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct OrdinaryFileCase : NamedCase {
    const char* file; // created below the scratch folder; empty: none
    const char* folder; // created below the scratch folder; empty: none
    const char* asked; // below the scratch folder
    bool expected;
};

class OrdinaryFile : public testing::TestWithParam<OrdinaryFileCase> { };

TEST_P(OrdinaryFile, TellsOrdinaryFilesFromTheRest)
{
    const OrdinaryFileCase& row = GetParam();
    const std::string scratch = scratchFolder().string();
    // The field's first character is tested, which is zero only for an empty string, so an empty
    // field creates nothing.
    if (*row.file)
        createFile(scratch, row.file);
    if (*row.folder)
        createFolder(scratch, row.folder);
    EXPECT_EQ(isOrdinaryFile(scratch + "/" + row.asked), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrdinaryFile,
    testing::Values(OrdinaryFileCase {"File", "MSINFO32.EXE", "", "MSINFO32.EXE", true},
        OrdinaryFileCase {"Folder", "", "MSINFO32.EXE", "MSINFO32.EXE", false},
        OrdinaryFileCase {"Absent", "", "", "MSINFO32.EXE", false},
        OrdinaryFileCase {"HiddenByItsName", ".MSINFO32.EXE", "", ".MSINFO32.EXE", false},
        OrdinaryFileCase {"InHiddenFolder", ".Tools/MSINFO32.EXE", "", ".Tools/MSINFO32.EXE", true}),
    CaseName());

} // namespace
