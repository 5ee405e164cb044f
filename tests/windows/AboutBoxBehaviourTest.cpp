/*
 * Tests the About box behaviour through a WindowsRun, whose fake main view builds the box the
 * first time the About item is chosen and loads it in that box's constructor. One test checks the
 * texts the box shows on load. A parameterised suite presses Ok, Donate and Escape, then checks
 * whether the box unloads, which addresses the opener was asked to open, and that no message box
 * is shown and no program is started. A second suite sets the two registry rows for the system
 * information tool, and the tool file, in different combinations. It then checks which program is
 * started, whether the unavailable message appears, and that every registry key the behaviour
 * opened was closed again.
 */
#include "platform/ProgramVersion.h"
#include "platform/SystemInformationTool.h"
#include "tests/support/CaseName.h"
#include "tests/windows/WindowsRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tarnivo;

namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

// The tests only compare the started program with this path, so it need not exist on disk.
const std::string kRegisteredTool = "C:\\WINDOWS\\system32\\msinfo32.exe";

// The About box the main window's About item shows.
FakeAboutBox& showAboutBox(WindowsRun& run)
{
    // The fake main view makes the box only once, so a second call returns the same box with its
    // state kept.
    run.mainWindow.aboutChosen();
    return *run.view.aboutBox;
}

TEST(AboutBox, LoadFillsTheLabels)
{
    WindowsRun run;
    // The expected texts are the program name, "Version " followed by kVersionText, and the
    // description.
    const AboutTexts expected {"Tarnivo", "Version "s + kVersionText, kAboutDescription};
    EXPECT_EQ(showAboutBox(run).view.texts, expected);
    // This pins kVersionText to major.minor.revision: for example, 1, 4 and 2 must give "Version
    // 1.4.2".
    EXPECT_EQ(expected.version,
        "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
            std::to_string(kVersionRevision));
}

// Escape is driven through cancelPressed.
enum class Command { Ok, Donate, Escape };

struct CommandCase : NamedCase {
    Command command;
    // This is whether the box's view must be unloaded after the command.
    bool unloaded;
    // These are the addresses the opener must have been asked to open, in order; an empty list
    // means none.
    Texts opened;
};

const CommandCase kCommandCases[] = {
    {"OkUnloadsTheBox", Command::Ok, true, {}},
    {"DonateOpensThePageAndStays", Command::Donate, false, {"https://maps.example.net/donate.html"}},
    // Kept on purpose: Donate is the cancel button too.
    {"EscapePressesDonate", Command::Escape, false, {"https://maps.example.net/donate.html"}},
};

class AboutBoxCommands : public testing::TestWithParam<CommandCase> { };

TEST_P(AboutBoxCommands, DoWhatTheySay)
{
    const CommandCase& row = GetParam();
    WindowsRun run;
    FakeAboutBox& box = showAboutBox(run);
    run.opener.succeeds = false; // whatever the opener answers, nothing is told
    switch (row.command) {
    case Command::Ok:
        box.behaviour.okPressed();
        break;
    case Command::Donate:
        box.behaviour.donatePressed();
        break;
    case Command::Escape:
        box.behaviour.cancelPressed();
        break;
    }
    // The last two checks hold for every command: none of them tells the user anything or starts a
    // program.
    EXPECT_EQ(box.view.unloaded, row.unloaded);
    EXPECT_EQ(run.opener.opened, row.opened);
    EXPECT_TRUE(run.messageBoxes.shown.empty());
    EXPECT_TRUE(run.programStarter.started.empty());
}

INSTANTIATE_TEST_SUITE_P(AboutBox, AboutBoxCommands, testing::ValuesIn(kCommandCases), CaseName());

// The registry's two rows for the system information tool, each present or
// absent.
enum class FolderRow { Absent, WithTool, WithoutTool };

struct SystemInfoCase : NamedCase {
    // When present, this is the registry type written for the tool row; every case uses
    // kTextValue.
    std::optional<std::uint32_t> toolRowType; // none: the first row is absent
    FolderRow folderRow;
    bool startSucceeds;
    bool startsRegisteredTool; // else the tool in the registered folder, if any
    // When this is false, no start is expected and startsRegisteredTool is ignored.
    bool startsSomething;
    // This is whether the single message kSysInfoUnavailable is expected; otherwise no message box
    // is expected.
    bool tellsUnavailable;
};

// A present tool row decides alone: even when its start fails, the folder row is not tried and the
// unavailable message follows. Without the tool row, the folder row counts only when the tool file
// exists there.
const SystemInfoCase kSystemInfoCases[] = {
    {"ToolRowStartsItsTool", kTextValue, FolderRow::Absent, true, true, true, false},
    {"ToolRowWinsOverFolderRow", kTextValue, FolderRow::WithTool, true, true, true, false},
    {"ToolRowFailingToStartIsTheEnd", kTextValue, FolderRow::WithTool, false, true, true, true},
    {"FolderRowStartsTheToolInIt", std::nullopt, FolderRow::WithTool, true, false, true, false},
    {"FolderRowWithoutToolIsUnavailable", std::nullopt, FolderRow::WithoutTool, true, false, false, true},
    {"NeitherRowIsUnavailable", std::nullopt, FolderRow::Absent, true, false, false, true},
};

class SystemInfoRows : public testing::TestWithParam<SystemInfoCase> { };

TEST_P(SystemInfoRows, StartTheToolOrTellItIsUnavailable)
{
    const SystemInfoCase& row = GetParam();
    WindowsRun run;
    // The "s" suffix keeps the trailing NUL as one character of the value; a plain "\0" would add
    // nothing to the string.
    if (row.toolRowType)
        run.registry.setValue(kLocalMachineRoot, kSysInfoKey, kSysInfoValue, *row.toolRowType, kRegisteredTool + "\0"s);
    // The folder's tool is the folder's path followed by "\MSINFO32.EXE";
    // where '\' is no separator, that names a file beside the folder.
    const std::string folder = run.root + "/Tools";
    const std::string toolInFolder = folder + kSysInfoProgramName;
    if (row.folderRow != FolderRow::Absent) {
        // The folder exists for both WithTool and WithoutTool; only WithTool adds the tool file.
        createFolder(run.root, "Tools");
        run.registry.setValue(
            kLocalMachineRoot, kSysInfoLocationKey, kSysInfoLocationValue, kTextValue, folder + "\0"s);
    }
    if (row.folderRow == FolderRow::WithTool)
        createFile(run.root, toolInFolder.substr(run.root.size() + 1));
    // This applies to whichever start the behaviour attempts.
    run.programStarter.succeeds = row.startSucceeds;

    FakeAboutBox& box = showAboutBox(run);
    box.behaviour.systemInfoPressed();

    Texts expectedStarted;
    if (row.startsSomething)
        expectedStarted.push_back(row.startsRegisteredTool ? kRegisteredTool : toolInFolder);
    EXPECT_EQ(run.programStarter.started, expectedStarted);
    EXPECT_EQ(run.messageBoxes.shown, row.tellsUnavailable ? Texts {kSysInfoUnavailable} : Texts {});
    EXPECT_FALSE(box.view.unloaded);
    // openKeys counts the keys still open in the fake registry.
    EXPECT_EQ(run.registry.openKeys(), 0u) << "a key is left open";
}

INSTANTIATE_TEST_SUITE_P(AboutBox, SystemInfoRows, testing::ValuesIn(kSystemInfoCases), CaseName());

} // namespace
