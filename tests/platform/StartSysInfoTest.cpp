/*
 * Drives StartSysInfo through a table of registry and file layouts and checks what it asks the
 * program starter to start and which message it shows. Each row fills an InMemoryRegistry with the
 * tool's own PATH value, the shared-tools folder value, both or neither, and places files below
 * the scratch folder. A RecordingProgramStarter that succeeds or fails on request and
 * RecordingMessageBoxes capture the outcome. The rows require the registered path to be tried
 * first, then the tool file in the registered folder, then the unavailable message. After every
 * run no key may be left open. A last test makes both keys unreadable and expects the same answer
 * as when nothing is registered.
 */
#include "platform/SystemInformationTool.h"
#include "tests/support/CaseName.h"
#include "tests/support/InMemoryRegistry.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingProgramStarter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tarnivo;

namespace {

using namespace std::string_literals;

// Key names the code under test reads; the tests store their values under these names in the
// in-memory registry.
const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kToolFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// The exact message text expected whenever no tool starts.
const std::string kUnavailable = "System Information Is Unavailable At This Time";
const std::string kRegisteredTool = "C:\\WINDOWS\\system32\\msinfo32.exe";

// What the second location's folder holds.
enum class ToolFolder {
    NotRegistered,
    WithTool,
    WithoutTool,
    WithFolderNamedLikeTool,
};

// What the starter was asked to start.
enum class Started { Nothing, RegisteredTool, ToolInFolder, EmptyPath };

struct StartSysInfoCase : NamedCase {
    // kTextValue makes the registered path readable, while kExpandableTextValue stands for any
    // other type.
    std::optional<std::uint32_t> toolPathType; // type of the first location's value; none: not registered
    ToolFolder toolFolder;
    // startSucceeds is what the recording starter answers. expectedStart names the single path it
    // must have been asked to start, if any.
    bool startSucceeds;
    Started expectedStart;
    bool expectMessage;
};

// Rows read: name, PATH type, folder layout, start result, what is started, and whether the
// message shows. For example, RegisteredToolFailingToStartIsTheEnd starts the registered path
// once, fails, and shows the message without trying the folder's tool, although that tool exists.
const StartSysInfoCase kCases[] = {
    {"RegisteredToolStarts", kTextValue, ToolFolder::NotRegistered, true, Started::RegisteredTool, false},
    // The first location's path is used unchanged, without looking for the file.
    {"RegisteredToolWinsOverFolder", kTextValue, ToolFolder::WithTool, true, Started::RegisteredTool, false},
    {"RegisteredToolFailingToStartIsTheEnd", kTextValue, ToolFolder::WithTool, false, Started::RegisteredTool, true},
    // A path of another type is read as true, but leaves the path empty.
    {"RegisteredPathOfOtherTypeIsTheEnd", kExpandableTextValue, ToolFolder::WithTool, true, Started::EmptyPath, true},
    {"ToolInRegisteredFolderStarts", std::nullopt, ToolFolder::WithTool, true, Started::ToolInFolder, false},
    {"ToolInRegisteredFolderFailingToStart", std::nullopt, ToolFolder::WithTool, false, Started::ToolInFolder, true},
    {"RegisteredFolderWithoutTool", std::nullopt, ToolFolder::WithoutTool, true, Started::Nothing, true},
    {"RegisteredFolderWithFolderNamedLikeTool", std::nullopt, ToolFolder::WithFolderNamedLikeTool, true,
        Started::Nothing, true},
    {"NothingRegistered", std::nullopt, ToolFolder::NotRegistered, true, Started::Nothing, true},
};

class StartSysInfoTable : public testing::TestWithParam<StartSysInfoCase> { };

TEST_P(StartSysInfoTable, StartsToolOrTellsItIsUnavailable)
{
    const StartSysInfoCase& row = GetParam();
    const std::string scratch = scratchFolder().string();
    InMemoryRegistry registry;
    // The "\0"s suffix makes a one-character std::string holding a NUL, so the stored text really
    // ends with a terminator. A plain "\0" literal would add nothing.
    if (row.toolPathType)
        registry.setValue(kLocalMachineRoot, kToolKey, "PATH", *row.toolPathType, kRegisteredTool + "\0"s);

    // The registered folder's tool is the folder's path followed by
    // "\MSINFO32.EXE"; where '\' is no separator, that names a file beside
    // the folder.
    const std::string folder = scratch + "/Tools";
    const std::string toolInFolder = folder + "\\MSINFO32.EXE";
    // toolName is what follows the scratch folder and its slash. With scratch '/tmp/s', folder is
    // '/tmp/s/Tools', toolInFolder is '/tmp/s/Tools\MSINFO32.EXE', and cutting 7 characters leaves
    // 'Tools\MSINFO32.EXE'. createFile therefore makes exactly the name the code under test
    // builds.
    const std::string toolName = toolInFolder.substr(scratch.size() + 1);
    switch (row.toolFolder) {
    case ToolFolder::NotRegistered:
        break;
    case ToolFolder::WithTool:
        createFile(scratch, toolName);
        break;
    case ToolFolder::WithoutTool:
        createFolder(scratch, "Tools");
        break;
    // A folder carrying the tool's name must not count as the tool, so nothing starts.
    case ToolFolder::WithFolderNamedLikeTool:
        createFolder(scratch, toolName);
        break;
    }
    // The folder value is written for every layout except NotRegistered, WithoutTool included,
    // where only the folder exists.
    if (row.toolFolder != ToolFolder::NotRegistered)
        registry.setValue(kLocalMachineRoot, kToolFolderKey, "MSINFO", kTextValue, folder + "\0"s);

    RecordingProgramStarter starter;
    starter.succeeds = row.startSucceeds;
    RecordingMessageBoxes messages;
    StartSysInfo(registry, starter, messages);

    std::vector<std::string> expectedStarted;
    switch (row.expectedStart) {
    case Started::Nothing:
        break;
    case Started::RegisteredTool:
        expectedStarted = {kRegisteredTool};
        break;
    case Started::ToolInFolder:
        expectedStarted = {toolInFolder};
        break;
    case Started::EmptyPath:
        // When PATH has another type, the starter is still called, but with an empty path.
        expectedStarted = {""};
        break;
    }
    EXPECT_EQ(starter.started, expectedStarted);
    EXPECT_EQ(
        messages.shown, row.expectMessage ? std::vector<std::string> {kUnavailable} : std::vector<std::string> {});
    // Every key StartSysInfo opens must be closed again on every path, including the failing ones.
    EXPECT_EQ(registry.openKeys(), 0u) << "a key is left open";
}

INSTANTIATE_TEST_SUITE_P(StartSysInfo, StartSysInfoTable, testing::ValuesIn(kCases), CaseName());

// Keys that exist but cannot be read answer like absent ones.
TEST(StartSysInfo, UnreadableKeysMakeToolUnavailable)
{
    const std::string scratch = scratchFolder().string();
    createFile(scratch, "Tools\\MSINFO32.EXE");
    InMemoryRegistry registry;
    registry.setValue(kLocalMachineRoot, kToolKey, "PATH", kTextValue, kRegisteredTool + "\0"s);
    registry.setValue(kLocalMachineRoot, kToolFolderKey, "MSINFO", kTextValue, scratch + "/Tools\0"s);
    // Access 0 leaves both keys present but unopenable. The file and both values are in place, so
    // the empty start list and the message follow from the refused access alone.
    registry.limitAccess(kLocalMachineRoot, kToolKey, 0);
    registry.limitAccess(kLocalMachineRoot, kToolFolderKey, 0);

    RecordingProgramStarter starter;
    RecordingMessageBoxes messages;
    StartSysInfo(registry, starter, messages);

    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string> {kUnavailable});
}

} // namespace
