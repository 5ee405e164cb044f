#include "platform/OrdinaryFile.h"

#include "tests/platform/TemporaryFolder.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct OrdinaryFileCase {
    const char* name;
    const char* file; // created below the temporary folder; empty: none
    const char* folder; // created below the temporary folder; empty: none
    const char* asked; // below the temporary folder
    bool expected;
};

class OrdinaryFile : public testing::TestWithParam<OrdinaryFileCase> { };

TEST_P(OrdinaryFile, TellsOrdinaryFilesFromTheRest)
{
    const OrdinaryFileCase& row = GetParam();
    const TemporaryFolder temporary;
    if (*row.file)
        temporary.addFile(row.file);
    if (*row.folder)
        temporary.addFolder(row.folder);
    EXPECT_EQ(isOrdinaryFile(temporary.path() + "/" + row.asked), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrdinaryFile,
    testing::Values(OrdinaryFileCase {"File", "MSINFO32.EXE", "", "MSINFO32.EXE", true},
        OrdinaryFileCase {"Folder", "", "MSINFO32.EXE", "MSINFO32.EXE", false},
        OrdinaryFileCase {"Absent", "", "", "MSINFO32.EXE", false},
        OrdinaryFileCase {"HiddenByItsName", ".MSINFO32.EXE", "", ".MSINFO32.EXE", false},
        OrdinaryFileCase {"InHiddenFolder", ".Tools/MSINFO32.EXE", "", ".Tools/MSINFO32.EXE", true}),
    CaseName());

} // namespace
