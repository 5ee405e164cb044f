/*
 * Tests the FilePicker behaviour through a WindowsRun. Each flow case opens the picker from the
 * main window, forgets the main-window calls made so far and replays a list of user steps. It then
 * checks the messages shown, the main window's calls, whether the picker is hidden, its folder and
 * name box, and that the view's lists equal the behaviour's own. Other tests check what a new
 * picker shows and that the same file opened twice converts twice. The last two check the messages
 * for conversion endings that no small file causes, and how a message names a file, shortening
 * names too long for a screen.
 */
#include "platform/Utf8Path.h"
#include "tests/support/CaseName.h"
#include "tests/windows/WindowsRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace tarnivo;

namespace {

using Texts = std::vector<std::string>;

// What the user does in the picker; name is a list entry's text.
struct Step {
    // Each kind is mapped to one FilePicker call in the switch below.
    enum Kind { SelectFile, TakeSelectionAway, OpenFolder, ChooseDrive, PressOpen, PressCancel };
    Kind kind;
    // For ChooseDrive only emptiness matters: an empty name picks drive 0 and any other picks
    // drive 1.
    std::string name;
};

// What became of the main window.
enum class Ending { Nothing, Converted, Cancelled };

struct PickerCase : NamedCase {
    std::vector<Step> steps;
    // The conversion notice comes first whenever Open was pressed; these messages follow it.
    Texts messagesAfterNotice; // none when Open was not pressed
    // The value indexes mainWindowCalls below, so its order must stay Nothing, Converted,
    // Cancelled.
    Ending ending;
    // For example, "/work/walks" is expected as run.root + "/work/walks".
    std::string folder; // below the scratch root
    std::string nameBox;
};

// A skipped-lines message still ends in Converted, while a file with no access points leaves the
// main window untouched. Cancel hides the picker even though a file is selected.
const PickerCase kPickerCases[] = {
    {"OpenConvertsTheSelectedFile", {{Step::SelectFile, "walk.kivel"}, {Step::PressOpen, ""}}, {}, Ending::Converted,
        "/work", "walk.kivel"},
    {"OpenWithNothingSelectedIsAFileOpenError", {{Step::PressOpen, ""}}, {kFileOpenErrorMessage}, Ending::Nothing,
        "/work", ""},
    // The name box keeps the name last clicked, but the list has no selection.
    {"ChangeOfFolderTakesTheSelection",
        {{Step::SelectFile, "walk.kivel"}, {Step::OpenFolder, "walks"}, {Step::PressOpen, ""}}, {kFileOpenErrorMessage},
        Ending::Nothing, "/work/walks", "walk.kivel"},
    {"SelectionTakenAwayKeepsTheName",
        {{Step::SelectFile, "walk.kivel"}, {Step::TakeSelectionAway, ""}, {Step::PressOpen, ""}},
        {kFileOpenErrorMessage}, Ending::Nothing, "/work", "walk.kivel"},
    {"OpenConvertsTheFileOfTheOpenedFolder",
        {{Step::OpenFolder, "walks"}, {Step::SelectFile, "park.kivel"}, {Step::PressOpen, ""}}, {}, Ending::Converted,
        "/work/walks", "park.kivel"},
    {"SkippedLinesAreToldAndTheRestConverts", {{Step::SelectFile, "skipped.kivel"}, {Step::PressOpen, ""}},
        {"skipped.kivel: 2 lines skipped\n1: not a record: does not begin with a latitude\n3: fewer than the five "
         "fields of a record (latitude, longitude, SSID, type, MAC)"},
        Ending::Converted, "/work", "skipped.kivel"},
    {"FileWithoutAccessPointsChangesNothing", {{Step::SelectFile, "empty.kivel"}, {Step::PressOpen, ""}},
        {"empty.kivel: no access points found"}, Ending::Nothing, "/work", "empty.kivel"},
    {"CancelHidesAndRestores", {{Step::SelectFile, "walk.kivel"}, {Step::PressCancel, ""}}, {}, Ending::Cancelled,
        "/work", "walk.kivel"},
    {"AnotherDriveShowsItsRoot", {{Step::ChooseDrive, "/usb"}}, {}, Ending::Nothing, "/usb", ""},
    // Each drive keeps the folder it last showed.
    {"DriveComesBackToItsFolder",
        {{Step::OpenFolder, "walks"}, {Step::ChooseDrive, "/usb"}, {Step::OpenFolder, "trips"},
            {Step::ChooseDrive, ""}},
        {}, Ending::Nothing, "/work/walks", ""},
};

class PickerFlows : public testing::TestWithParam<PickerCase> { };

TEST_P(PickerFlows, ChangesWhatTheUserSees)
{
    const PickerCase& row = GetParam();
    WindowsRun run;
    run.mainWindow.openChosen();
    // Only the calls the steps cause are compared, not those made by openChosen.
    run.view.calls.clear();
    FilePicker& picker = run.picker().behaviour;
    bool opened = false;
    for (const Step& step : row.steps) {
        switch (step.kind) {
        case Step::SelectFile:
            picker.fileSelected(run.fileEntry(step.name));
            break;
        case Step::TakeSelectionAway:
            picker.fileSelected(std::nullopt);
            break;
        case Step::OpenFolder:
            picker.folderOpened(run.folderEntry(step.name));
            break;
        case Step::ChooseDrive:
            // An empty name chooses the first drive, the root; "/usb" chooses the second.
            picker.driveChosen(step.name.empty() ? 0 : 1);
            break;
        case Step::PressOpen:
            picker.openPressed();
            // This records that Open was pressed, so the notice is expected first.
            opened = true;
            break;
        case Step::PressCancel:
            picker.cancelPressed();
            break;
        }
    }

    Texts expectedMessages;
    if (opened)
        expectedMessages.push_back(kConversionNotice);
    expectedMessages.insert(expectedMessages.end(), row.messagesAfterNotice.begin(), row.messagesAfterNotice.end());
    EXPECT_EQ(run.messageBoxes.shown, expectedMessages);

    // Converted enables the map and earth commands before restoring, Cancelled only restores, and
    // Nothing leaves the main window alone.
    const Texts mainWindowCalls[] = {{}, {"map on", "earth on", "restore"}, {"restore"}};
    EXPECT_EQ(run.view.calls, mainWindowCalls[static_cast<int>(row.ending)]);
    // The picker is hidden after both Converted and Cancelled, not after Nothing.
    EXPECT_EQ(run.picker().view.hidden, row.ending != Ending::Nothing);
    EXPECT_EQ(picker.folder(), run.root + row.folder);
    EXPECT_EQ(run.picker().view.name, row.nameBox);
    // The last two checks show that the view was last given the behaviour's current lists.
    EXPECT_EQ(run.picker().view.folders, picker.folderEntries());
    EXPECT_EQ(run.picker().view.files, picker.files());
}

INSTANTIATE_TEST_SUITE_P(FilePicker, PickerFlows, testing::ValuesIn(kPickerCases), CaseName());

// A new picker shows the working folder on its drive: the path from the root
// down to it, open, then its subfolders, and its "*.kivel" files.
TEST(FilePicker, LoadShowsTheWorkingFolder)
{
    WindowsRun run;
    run.mainWindow.openChosen();
    const FakePickerView& view = run.picker().view;
    EXPECT_EQ(view.drives, (Texts {run.root, run.root + "/usb"}));
    EXPECT_EQ(view.chosenDrive, 0u);
    // Each entry gives a path, a shown name, a depth and whether it lies on the open path. Root
    // and work are open, and walks is one level below work.
    const std::vector<FolderEntry> expected = {
        {run.root, run.folders.folderName(run.root), 0, true},
        {run.work, "work", 1, true},
        {run.work + "/walks", "walks", 2, false},
    };
    EXPECT_EQ(view.folders, expected);
    // Index 1 is the work entry, the working folder.
    EXPECT_EQ(view.currentFolder, 1u);
    EXPECT_EQ(view.files, (Texts {"DRIVE.KIVEL", "empty.kivel", "skipped.kivel", "walk.kivel"}));
    EXPECT_EQ(view.name, "");
    // Loading asks for files exactly once, with the "*.kivel" pattern.
    EXPECT_EQ(run.folders.patternsAsked, Texts {"*.kivel"});
    EXPECT_EQ(run.picker().behaviour.selectedFile(), "");
}

// Opening the same file again converts it again: its access points are added
// a second time.
TEST(FilePicker, SameFileTwiceAddsItsRecordsTwice)
{
    WindowsRun run;
    // The map command writes map.html on the desktop. Searching again from at + 1 also counts
    // overlapping occurrences.
    const auto timesOnPage = [&run](const std::string& text) {
        run.mainWindow.mapCommandPressed();
        const std::string page = run.desktopFile("map.html");
        std::size_t times = 0;
        for (std::size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1))
            ++times;
        return times;
    };
    run.convert("walk.kivel");
    const std::size_t once = timesOnPage("homenet");
    // A zero count would make the doubling check pass trivially, so the test stops here.
    ASSERT_GT(once, 0u);
    run.mainWindow.openChosen();
    // Nothing is selected here: the reopened picker still holds walk.kivel from the first
    // conversion. The doubled count and the absence of an error message show this.
    run.picker().behaviour.openPressed();
    EXPECT_EQ(timesOnPage("homenet"), 2 * once);
    EXPECT_EQ(run.messageBoxes.shown, (Texts {kConversionNotice, kConversionNotice}));
}

// The endings that no small file brings about, told as the command line
// tells them.
TEST(FilePicker, EndingsAreToldAsTheCommandLineTellsThem)
{
    ConversionOutcome outcome;
    // Only NotKept uses the failure's reason; Cancelled produces no message at all.
    outcome.keepingFailure = {"", "No space left on device"};
    outcome.ending = ConversionOutcome::Ending::Cancelled;
    EXPECT_EQ(conversionMessages(outcome, "walk.kivel"), Texts {});
    outcome.ending = ConversionOutcome::Ending::OutOfMemory;
    EXPECT_EQ(conversionMessages(outcome, "walk.kivel"), Texts {"out of memory while converting walk.kivel"});
    outcome.ending = ConversionOutcome::Ending::NotKept;
    EXPECT_EQ(conversionMessages(outcome, "walk.kivel"),
        Texts {"Could not keep the conversion of walk.kivel: No space left on device"});
}

// What the user reads when Open cannot go on: the file, when there is one,
// and the system's reason; a name too long for a screen, shortened in its
// middle.
TEST(FilePicker, MessagesNameTheFileAndTheReason)
{
    // This is 100 'a', a two-byte character and 110 'z'. The shortened form keeps 29 'a' and 24
    // 'z' around three marker bytes, and the middle, including the two-byte character, is dropped.
    const std::string longName = std::string(100, 'a') + "\xce\xa9" + std::string(110, 'z') + ".kivel"; // ... Ω ...
    const std::string shortened = std::string(29, 'a') + "\xE2\x80\xA6" + std::string(24, 'z') + ".kivel";
    struct Case {
        const char* what;
        std::string selected; // in the working folder; empty for none
        bool removeBeforeOpen;
        std::string message;
    };
    const Case cases[] = {
        {"nothing selected", "", false, kFileOpenErrorMessage},
        {"file gone before Open", "walk.kivel", true,
            std::string(kFileOpenErrorMessage) + "\nwalk.kivel: No such file or directory"},
        {"long name", longName, false, shortened + ": no access points found"},
    };
    for (const Case& c : cases) {
        WindowsRun run;
        // Only the long-name case writes its file and adds it to the fake listing; walk.kivel is
        // already in the run's layout.
        if (c.selected == longName) {
            run.writeFile("work/" + longName, "# nothing\r\n");
            run.folders.fileNames[run.work].push_back(longName);
        }
        run.mainWindow.openChosen();
        if (!c.selected.empty())
            run.picker().behaviour.fileSelected(run.fileEntry(c.selected));
        // The file is removed after it is selected, so Open finds the name but not the file. The
        // system's reason is then appended on a new line.
        if (c.removeBeforeOpen)
            std::filesystem::remove(utf8Path(run.work + "/" + c.selected));
        run.picker().behaviour.openPressed();
        // The case's label appears in the output of any failing check.
        EXPECT_EQ(run.messageBoxes.shown, (Texts {kConversionNotice, c.message})) << c.what;
    }
}

} // namespace
