#include "tests/support/CaseName.h"
#include "tests/windows/WindowsRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

using Texts = std::vector<std::string>;

// Stands for the file-open message, whose second line is the system's reason.
const std::string kFileOpenError = std::string(kFileOpenErrorMessage) + "\n...";

// What the user does in the picker; name is a list entry's text.
struct Step {
    enum Kind { SelectFile, TakeSelectionAway, OpenFolder, ChooseDrive, PressOpen, PressCancel };
    Kind kind;
    std::string name;
};

// What became of the main window.
enum class Ending { Nothing, Converted, Cancelled };

struct PickerCase : NamedCase {
    std::vector<Step> steps;
    Texts messagesAfterNotice; // none when Open was not pressed
    Ending ending;
    std::string folder; // below the scratch root
    std::string nameBox;
};

const PickerCase kPickerCases[] = {
    {"OpenConvertsTheSelectedFile", {{Step::SelectFile, "walk.kivel"}, {Step::PressOpen, ""}}, {}, Ending::Converted,
        "/work", "walk.kivel"},
    {"OpenWithNothingSelectedIsAFileOpenError", {{Step::PressOpen, ""}}, {kFileOpenError}, Ending::Nothing, "/work",
        ""},
    // The name box keeps the name last clicked, but the list has no selection.
    {"ChangeOfFolderTakesTheSelection",
        {{Step::SelectFile, "walk.kivel"}, {Step::OpenFolder, "walks"}, {Step::PressOpen, ""}}, {kFileOpenError},
        Ending::Nothing, "/work/walks", "walk.kivel"},
    {"SelectionTakenAwayKeepsTheName",
        {{Step::SelectFile, "walk.kivel"}, {Step::TakeSelectionAway, ""}, {Step::PressOpen, ""}}, {kFileOpenError},
        Ending::Nothing, "/work", "walk.kivel"},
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
            picker.driveChosen(step.name.empty() ? 0 : 1);
            break;
        case Step::PressOpen:
            picker.openPressed();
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
    Texts shown = run.messageBoxes.shown;
    // The system words its reason for the file-open message in its own way.
    const std::string fileOpenFirstLine = std::string(kFileOpenErrorMessage) + "\n";
    for (std::string& message : shown) {
        if (message.rfind(fileOpenFirstLine, 0) == 0 && message.size() > fileOpenFirstLine.size())
            message = kFileOpenError;
    }
    EXPECT_EQ(shown, expectedMessages);

    const Texts mainWindowCalls[] = {{}, {"map on", "earth on", "restore"}, {"restore"}};
    EXPECT_EQ(run.view.calls, mainWindowCalls[static_cast<int>(row.ending)]);
    EXPECT_EQ(run.picker().view.hidden, row.ending != Ending::Nothing);
    EXPECT_EQ(picker.folder(), run.root + row.folder);
    EXPECT_EQ(run.picker().view.name, row.nameBox);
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
    const std::vector<FolderEntry> expected = {
        {run.root, run.folders.folderName(run.root), 0, true},
        {run.work, "work", 1, true},
        {run.work + "/walks", "walks", 2, false},
    };
    EXPECT_EQ(view.folders, expected);
    EXPECT_EQ(view.currentFolder, 1u);
    EXPECT_EQ(view.files, (Texts {"DRIVE.KIVEL", "empty.kivel", "skipped.kivel", "walk.kivel"}));
    EXPECT_EQ(view.name, "");
    EXPECT_EQ(run.folders.patternsAsked, Texts {"*.kivel"});
    EXPECT_EQ(run.picker().behaviour.selectedFile(), "");
}

// Opening the same file again converts it again: its access points are added
// a second time.
TEST(FilePicker, SameFileTwiceAddsItsRecordsTwice)
{
    WindowsRun run;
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
    ASSERT_GT(once, 0u);
    run.mainWindow.openChosen();
    run.picker().behaviour.openPressed();
    EXPECT_EQ(timesOnPage("homenet"), 2 * once);
    EXPECT_EQ(run.messageBoxes.shown, (Texts {kConversionNotice, kConversionNotice}));
}

// The endings that no small file brings about, told as the command line
// tells them.
TEST(FilePicker, EndingsAreToldAsTheCommandLineTellsThem)
{
    ConversionOutcome outcome;
    outcome.keepingFailure = {"", "No space left on device"};
    outcome.ending = ConversionOutcome::Ending::Cancelled;
    EXPECT_EQ(conversionMessages(outcome, "walk.kivel"), Texts {});
    outcome.ending = ConversionOutcome::Ending::OutOfMemory;
    EXPECT_EQ(conversionMessages(outcome, "walk.kivel"), Texts {"out of memory while converting walk.kivel"});
    outcome.ending = ConversionOutcome::Ending::NotKept;
    EXPECT_EQ(conversionMessages(outcome, "walk.kivel"),
        Texts {"Could not keep the conversion of walk.kivel: No space left on device"});
}

} // namespace
