/*
 * Checks that QtProgramStarter::start answers true only for an existing file with execute
 * permission. It must answer false for a file without that permission, a folder, a missing path
 * and an empty path. Each row prepares its case below the scratch folder, and a fresh starter is
 * then asked once. The executable is the one-line script createFile writes, so starting it leaves
 * nothing running.
 */
#include "platform/qt/QtProgramStarter.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarnivo;

namespace {

// Where the program to start lies, below the test's scratch folder.
enum class Program { Executable, NotExecutable, Folder, Absent, EmptyPath };

struct StartCase : NamedCase {
    Program program;
    bool expectStarted;
};

class QtProgramStarterTable : public testing::TestWithParam<StartCase> { };

TEST_P(QtProgramStarterTable, StartsOnlyWhatCanRun)
{
    const StartCase& row = GetParam();
    const std::string scratch = scratchFolder().string();
    std::string path;
    switch (row.program) {
    case Program::Executable:
        // A program that ends at once, with a space in its path as system
        // tools often have.
        path = createFile(scratch, "Shared Tools/quiet tool", true);
        break;
    case Program::NotExecutable:
        path = createFile(scratch, "Shared Tools/quiet tool", false);
        break;
    case Program::Folder:
        // The path is the folder itself, not a file inside it.
        path = createFolder(scratch, "Shared Tools");
        break;
    case Program::Absent:
        // Nothing is created, so the path names a file that does not exist.
        path = scratch + "/Shared Tools/quiet tool";
        break;
    case Program::EmptyPath:
        // path stays empty.
        break;
    }
    QtProgramStarter starter;
    EXPECT_EQ(starter.start(path), row.expectStarted);
}

INSTANTIATE_TEST_SUITE_P(QtProgramStarter, QtProgramStarterTable,
    testing::Values(StartCase {"Executable", Program::Executable, true},
        StartCase {"NotExecutable", Program::NotExecutable, false}, StartCase {"Folder", Program::Folder, false},
        StartCase {"Absent", Program::Absent, false}, StartCase {"EmptyPath", Program::EmptyPath, false}),
    CaseName());

} // namespace
