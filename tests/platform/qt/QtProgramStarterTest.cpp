#include "platform/qt/QtProgramStarter.h"
#include "tests/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tarnivo;

namespace {

// Where the program to start lies, below a temporary folder.
enum class Program { Executable, NotExecutable, Folder, Absent, EmptyPath };

struct StartCase {
    std::string name;
    Program program;
    bool expectStarted;
};

void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class QtProgramStarterTable : public testing::TestWithParam<StartCase> { };

TEST_P(QtProgramStarterTable, StartsOnlyWhatCanRun)
{
    const StartCase& row = GetParam();
    TemporaryFolder temporary;
    std::string path;
    switch (row.program) {
    case Program::Executable:
        // A program that ends at once, with a space in its path as system
        // tools often have.
        path = temporary.addFile("Shared Tools/quiet tool", true);
        break;
    case Program::NotExecutable:
        path = temporary.addFile("Shared Tools/quiet tool", false);
        break;
    case Program::Folder:
        path = temporary.addFolder("Shared Tools");
        break;
    case Program::Absent:
        path = temporary.path() + "/Shared Tools/quiet tool";
        break;
    case Program::EmptyPath:
        break;
    }
    QtProgramStarter starter;
    EXPECT_EQ(starter.start(path), row.expectStarted);
}

INSTANTIATE_TEST_SUITE_P(QtProgramStarter, QtProgramStarterTable,
    testing::Values(StartCase {"Executable", Program::Executable, true},
        StartCase {"NotExecutable", Program::NotExecutable, false}, StartCase {"Folder", Program::Folder, false},
        StartCase {"Absent", Program::Absent, false}, StartCase {"EmptyPath", Program::EmptyPath, false}),
    [](const testing::TestParamInfo<StartCase>& row) { return row.param.name; });

} // namespace
