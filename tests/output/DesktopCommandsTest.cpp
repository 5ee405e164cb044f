/*
 * Tests the desktop commands against a scratch home folder that is presented to them as the
 * user's. GetSpecialFolderPath maps shell folder numbers to existing folders. saveAndLaunchMap
 * writes map.html to the desktop and then opens it through the recording opener.
 * saveForGoogleEarth falls back to the home folder when there is no desktop. The fixture assembles
 * its page from a KeptMapPage, and the RecordingOpener records each open instead of launching
 * anything.
 */
#include "output/DesktopCommands.h"

#include "tests/support/CaseName.h"
#include "tests/support/FixedUserFolders.h"
#include "tests/support/KeptText.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SystemAnswers.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// A home folder of the test's own, named to the commands as the user's,
// with its desktop and documents folders not yet made.
class DesktopCommands : public testing::Test {
protected:
    // Gives the kept page a map center before any test assembles it.
    void SetUp() override { m_page.SetMapCenter("1.5", "-2.5"); }

    const std::filesystem::path m_home = scratchFolder();
    // The desktop and documents paths are named but not created. Each test makes only the folders
    // it needs.
    FixedUserFolders m_folders {m_home.string(), (m_home / "Desktop").string(), (m_home / "Documents").string()};
    KeptMapPage m_page {"https://maps.example.net"};
    // Writes the assembled page and returns an empty Failure, so only the file step itself can
    // fail.
    const TextWriter m_writePage = [this](TextSink& page) {
        page.write(m_page.AssemblePage());
        return Failure();
    };
    RecordingOpener m_opener;
};

struct SpecialFolderCase : NamedCase {
    int folderNumber;
    const char* expected; // below the home folder; empty: the home folder itself; null: none
};

class SpecialFolder : public DesktopCommands, public testing::WithParamInterface<SpecialFolderCase> { };

TEST_P(SpecialFolder, NamesTheUserFolder)
{
    const SpecialFolderCase& row = GetParam();
    std::filesystem::create_directories(m_home / "Desktop");
    std::filesystem::create_directories(m_home / "Documents");
    // The null case expects an empty string, the empty case the home folder itself, and any other
    // value a folder below home.
    const std::string expected =
        !row.expected ? "" : (*row.expected ? (m_home / row.expected).string() : m_home.string());
    EXPECT_EQ(GetSpecialFolderPath(m_folders, row.folderNumber), expected);
}

// Number 0 resolves to the desktop just as kDesktopFolderNumber does, and an unknown number gives
// no folder.
INSTANTIATE_TEST_SUITE_P(Numbers, SpecialFolder,
    testing::Values(SpecialFolderCase {"Desktop", kDesktopFolderNumber, "Desktop"},
        SpecialFolderCase {"DesktopAsTheShellShowsIt", 0, "Desktop"},
        SpecialFolderCase {"Documents", kDocumentsFolderNumber, "Documents"},
        SpecialFolderCase {"Profile", kProfileFolderNumber, ""}, SpecialFolderCase {"Unknown", 12345, nullptr}),
    CaseName());

TEST_F(DesktopCommands, FolderThatDoesNotExistIsNone)
{
    // A folder that is named but missing on disk resolves to an empty string, as does an empty
    // profile path.
    EXPECT_EQ(GetSpecialFolderPath(m_folders, kDesktopFolderNumber), "");
    EXPECT_EQ(GetSpecialFolderPath(m_folders, kDocumentsFolderNumber), "");
    EXPECT_EQ(GetSpecialFolderPath(FixedUserFolders {"", "", ""}, kProfileFolderNumber), "");
}

TEST_F(DesktopCommands, MapCommandSavesThenOpensThePage)
{
    std::filesystem::create_directory(m_home / "Desktop");
    const std::string path = (m_home / "Desktop" / "map.html").string();
    // The old file is longer than the new page, so the check after two saves shows the file is
    // replaced whole, with no leftover tail.
    writeTestFile(path, "an older page that is longer than the new one" + std::string(100000, '.'));
    // The first press writes and opens the page. The second press must then succeed over the
    // existing file and open the same path again.
    for (int press = 1; press <= 2; ++press) {
        const Failure failure = saveAndLaunchMap(m_folders, m_writePage, m_opener);
        EXPECT_FALSE(failure) << writeFailureMessage(failure);
    }
    EXPECT_EQ(readTestFile(path), m_page.AssemblePage() + "\r\n");
    EXPECT_EQ(m_opener.opened, std::vector<std::string>(2, path));
}

TEST_F(DesktopCommands, PageThatCouldNotBeSavedIsNotOpened)
{
    // A folder standing where map.html should go makes the save fail with
    // kFolderInPlaceOfFileReason. Nothing is opened, and the folder is left in place.
    std::filesystem::create_directories(m_home / "Desktop" / "map.html");
    const Failure failure = saveAndLaunchMap(m_folders, m_writePage, m_opener);
    EXPECT_EQ(writeFailureMessage(failure),
        "Could not write " + (m_home / "Desktop" / "map.html").string() + ": " + kFolderInPlaceOfFileReason);
    EXPECT_TRUE(m_opener.opened.empty());
    EXPECT_TRUE(std::filesystem::is_directory(m_home / "Desktop" / "map.html"));
}

TEST_F(DesktopCommands, WithoutDesktopFilesGoHome)
{
    const std::string document = KeptEarthDocument().BuildEarthDocument();
    // Desktop was never created, so GoogleEarth.kml lands in the home folder with a trailing CR LF
    // added.
    const Failure failure = saveForGoogleEarth(m_folders, [&document](TextSink& sink) {
        sink.write(document);
        return Failure();
    });
    EXPECT_FALSE(failure) << writeFailureMessage(failure);
    EXPECT_EQ(readTestFile((m_home / "GoogleEarth.kml").string()), document + "\r\n");
}

TEST_F(DesktopCommands, WithoutDesktopOrHomeNothingIsWritten)
{
    const FixedUserFolders none {"", "", ""};
    // With no desktop and no home folder, the message can name only the bare file name.
    const Failure failure = saveAndLaunchMap(none, m_writePage, m_opener);
    EXPECT_EQ(writeFailureMessage(failure), "Could not write map.html: there is no desktop or home folder");
    EXPECT_TRUE(m_opener.opened.empty());
}

} // namespace
