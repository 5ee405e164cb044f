#include "output/DesktopCommands.h"
#include "output/OutputFiles.h"
#include "tests/support/CaseName.h"
#include "tests/windows/WindowsRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

using Calls = std::vector<std::string>;

// What the user does to the main window, and the picker's Cancel, which
// comes back to it.
enum class Action { Open, About, CancelInPicker, Close };

struct MainWindowCase : NamedCase {
    std::vector<Action> actions;
    Calls expectedCalls; // of the view, in order
    int pickersMade;
    int aboutBoxesMade;
};

const MainWindowCase kMainWindowCases[] = {
    {"OpenMinimisesThenShowsThePicker", {Action::Open}, {"minimise", "showPicker"}, 1, 0},
    // The picker shown again is the same one, whatever the window's state.
    {"OpenTwiceShowsOnePicker", {Action::Open, Action::Open}, {"minimise", "showPicker", "minimise", "showPicker"}, 1,
        0},
    {"AboutKeepsTheWindowAsItIs", {Action::About, Action::About}, {"showAboutBox", "showAboutBox"}, 0, 1},
    {"PickerCancelRestores", {Action::Open, Action::CancelInPicker}, {"minimise", "showPicker", "restore"}, 1, 0},
    {"CloseUnloadsPickerThenAboutBoxThenEnds", {Action::Open, Action::About, Action::Close},
        {"minimise", "showPicker", "showAboutBox", "unloadPicker", "unloadAboutBox", "endProgram"}, 1, 1},
    {"CloseWithNothingShownEndsTheSameWay", {Action::Close}, {"unloadPicker", "unloadAboutBox", "endProgram"}, 0, 0},
};

class MainWindowFlows : public testing::TestWithParam<MainWindowCase> { };

TEST_P(MainWindowFlows, CallsTheViewInOrder)
{
    const MainWindowCase& row = GetParam();
    WindowsRun run;
    run.view.calls.clear();
    for (const Action action : row.actions) {
        switch (action) {
        case Action::Open:
            run.mainWindow.openChosen();
            break;
        case Action::About:
            run.mainWindow.aboutChosen();
            break;
        case Action::CancelInPicker:
            run.picker().behaviour.cancelPressed();
            break;
        case Action::Close:
            run.mainWindow.closed();
            break;
        }
    }
    EXPECT_EQ(run.view.calls, row.expectedCalls);
    EXPECT_EQ(run.view.pickersMade, row.pickersMade);
    EXPECT_EQ(run.view.aboutBoxesMade, row.aboutBoxesMade);
    // None of these makes a command available or shows a message.
    EXPECT_FALSE(run.view.mapEnabled);
    EXPECT_FALSE(run.view.earthEnabled);
    EXPECT_TRUE(run.messageBoxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowFlows, testing::ValuesIn(kMainWindowCases), CaseName());

TEST(MainWindow, StartsWithBothCommandsDisabled)
{
    WindowsRun run;
    EXPECT_EQ(run.view.calls, (Calls {"map off", "earth off"}));
    EXPECT_FALSE(run.view.picker);
    EXPECT_FALSE(run.view.aboutBox);
}

// The road of one export: Open, the picker, the conversion, the commands.
TEST(MainWindow, OpenPickConvertAndSave)
{
    WindowsRun run;
    run.view.calls.clear();
    run.convert("walk.kivel");

    EXPECT_EQ(run.messageBoxes.shown, Calls {kConversionNotice});
    EXPECT_EQ(run.picker().view.progressLabels, Calls {"Converting walk.kivel"});
    EXPECT_EQ(run.view.calls, (Calls {"minimise", "showPicker", "map on", "earth on", "restore"}));
    EXPECT_TRUE(run.picker().view.hidden);

    // The save runs while the window shows it is busy.
    run.view.calls.clear();
    run.mainWindow.mapCommandPressed();
    EXPECT_EQ(run.view.calls, (Calls {"busy"}));
    EXPECT_NE(run.desktopFile(kMapFileName).find("homenet"), std::string::npos);
    EXPECT_EQ(run.opener.opened, Calls {outputPath(run.desktop, kMapFileName)});
    run.mainWindow.earthCommandPressed();
    EXPECT_NE(run.desktopFile(kEarthFileName).find("<Placemark"), std::string::npos);
    EXPECT_NE(run.desktopFile(kEarthFileName).find("homenet"), std::string::npos);
    EXPECT_EQ(run.opener.opened.size(), 1u);

    // The picker comes back as it was left.
    run.mainWindow.openChosen();
    EXPECT_EQ(run.view.pickersMade, 1);
    EXPECT_FALSE(run.picker().view.hidden);
    EXPECT_EQ(run.picker().behaviour.selectedFile(), "walk.kivel");
    EXPECT_EQ(run.picker().view.name, "walk.kivel");
    EXPECT_EQ(run.messageBoxes.shown, Calls {kConversionNotice});
}

// A second conversion adds to the first: the page holds both.
TEST(MainWindow, SecondConversionAddsToTheFirst)
{
    WindowsRun run;
    run.convert("walk.kivel");
    run.convert("DRIVE.KIVEL");
    run.mainWindow.mapCommandPressed();
    const std::string page = run.desktopFile(kMapFileName);
    EXPECT_NE(page.find("homenet"), std::string::npos);
    EXPECT_NE(page.find("harbour"), std::string::npos);
    EXPECT_TRUE(run.view.mapEnabled);
}

TEST(MainWindow, SaveFailureNamesPathAndReason)
{
    WindowsRun run;
    run.convert("walk.kivel");
    // A folder in the page's place, with something in it, cannot be replaced.
    createFolder(run.desktop, std::string(kMapFileName) + "/kept");
    const Failure expected = saveTextFile(run.desktop, kMapFileName, [](TextSink&) { return Failure(); });
    ASSERT_TRUE(expected);

    run.mainWindow.mapCommandPressed();
    EXPECT_EQ(run.messageBoxes.shown, (Calls {kConversionNotice, writeFailureMessage(expected)}));
    EXPECT_TRUE(run.opener.opened.empty());
    EXPECT_TRUE(run.view.mapEnabled);
}

// Cancel in the progress dialog gives the file up: the run, the commands and
// the picker stay as the earlier conversion left them.
TEST(MainWindow, CancelledConversionLeavesTheRunAsItWas)
{
    WindowsRun run;
    run.convert("walk.kivel");
    std::string large;
    for (int i = 0; i < 20000; ++i)
        large += "N 38.9594100\tW 98.2617200\t( far" + std::to_string(i) + " )\tBSS\t( 00:11:22:33:44:55 )\r\n";
    run.writeFile("work/large.kivel", large);
    run.folders.fileNames[run.work].push_back("large.kivel");
    run.mainWindow.openChosen();
    run.picker().behaviour.folderOpened(run.folderEntry("work"));
    run.view.calls.clear();

    run.picker().view.pressCancel = true;
    run.picker().behaviour.fileSelected(run.fileEntry("large.kivel"));
    run.picker().behaviour.openPressed();

    EXPECT_EQ(run.messageBoxes.shown, (Calls {kConversionNotice, kConversionNotice}));
    EXPECT_TRUE(run.view.calls.empty());
    EXPECT_FALSE(run.picker().view.hidden);
    run.mainWindow.mapCommandPressed();
    const std::string page = run.desktopFile(kMapFileName);
    EXPECT_NE(page.find("homenet"), std::string::npos);
    EXPECT_EQ(page.find("far0"), std::string::npos);
}

// A log given at start or dropped on the window: converted behind the main
// window's own progress dialog, whatever its format, as the picker's Open
// converts; only a log that gave access points makes the commands available.
struct GivenLogCase : NamedCase {
    const char* fileName;
    std::string contents;
    bool takesAccessPoints;
    const char* lastMessageStart; // after the notice; nullptr for none
};

const GivenLogCase kGivenLogCases[] = {
    {"SummaryExport", "walk.kivel", exportWithAccessPoint("homenet"), true, nullptr},
    {"WigleCsvOfAnyName", "drive.txt",
        "WigleWifi-1.4,appRelease=2.26\nMAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,"
        "AltitudeMeters,AccuracyMeters,Type\n00:11:22:33:44:55,homenet,[ESS],2024-05-01 12:00:00,6,-70,47.6,-122.3,"
        "12,4,WIFI\n",
        true, nullptr},
    {"NameOutsideAscii", "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1 \xf0\x9f\x93\xa1.kivel",
        exportWithAccessPoint("homenet"), true, nullptr},
    {"RefusedFileSaysWhy", "photo.kivel", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'), false,
        "photo.kivel: "},
    {"NoAccessPointSaysSo", "empty.kivel", "# only a comment\r\n", false, "empty.kivel: no access points"},
};

class GivenLogs : public testing::TestWithParam<GivenLogCase> { };

TEST_P(GivenLogs, ConvertLikeThePickersOpen)
{
    const GivenLogCase& row = GetParam();
    WindowsRun run;
    run.writeFile(std::string("given/") + row.fileName, row.contents);
    run.view.calls.clear();

    run.mainWindow.openFile(run.root + "/given/" + row.fileName);

    EXPECT_EQ(run.view.progressLabels, Calls {std::string("Converting ") + row.fileName});
    ASSERT_FALSE(run.messageBoxes.shown.empty());
    EXPECT_EQ(run.messageBoxes.shown.front(), kConversionNotice);
    if (row.lastMessageStart) {
        ASSERT_EQ(run.messageBoxes.shown.size(), 2u);
        EXPECT_EQ(run.messageBoxes.shown.back().rfind(row.lastMessageStart, 0), 0u) << run.messageBoxes.shown.back();
    } else {
        EXPECT_EQ(run.messageBoxes.shown.size(), 1u);
    }
    EXPECT_FALSE(run.view.picker);
    if (!row.takesAccessPoints) {
        EXPECT_TRUE(run.view.calls.empty());
        return;
    }
    EXPECT_EQ(run.view.calls, (Calls {"map on", "earth on", "restore"}));
    run.mainWindow.mapCommandPressed();
    EXPECT_NE(run.desktopFile(kMapFileName).find("homenet"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, GivenLogs, testing::ValuesIn(kGivenLogCases), CaseName());

TEST(MainWindow, GivenLogThatCannotBeReadNamesTheReason)
{
    WindowsRun run;
    run.mainWindow.openFile(run.root + "/given/missing.kivel");
    ASSERT_EQ(run.messageBoxes.shown.size(), 2u);
    EXPECT_EQ(run.messageBoxes.shown.back(),
        std::string(kFileOpenErrorMessage) + "\nmissing.kivel: No such file or directory");
    EXPECT_FALSE(run.view.mapEnabled);
}

} // namespace
