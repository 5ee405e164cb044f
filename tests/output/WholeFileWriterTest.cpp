/*
 * Tests writeWholeFile, which joins its pieces into one file and puts it in place of any earlier
 * one, and returns a reason through error when it fails. It also tests writeMapPage and
 * writeEarthDocument, which add exactly one CRLF after their text and report the path and reason
 * in a SaveResult.
 */
#include "WholeFileWriter.h"

#include "OutputFiles.h"
#include "ScratchFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

std::size_t entriesIn(const std::filesystem::path& folder)
{
    // directory_iterator distances are signed, so the cast lets the result be compared with
    // unsigned counts.
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(WholeFileWriter, ReplacesAnEarlierFileWhole)
{
    const std::filesystem::path folder = scratchFolder();
    const std::string path = (folder / "map.html").string();
    // The earlier file is 10000 bytes long, so leftover bytes would show if the new text only
    // overwrote its start.
    writeTestFile(path, std::string(10000, 'x'));
    std::string error;
    // An empty piece adds nothing, so the three pieces join to "new text".
    ASSERT_TRUE(writeWholeFile(path, {"new ", "", "text"}, error)) << error;
    EXPECT_EQ(readTestFile(path), "new text");
    // One entry means the temporary used for the replacement is gone.
    EXPECT_EQ(entriesIn(folder), 1u);
}

TEST(WholeFileWriter, FailureKeepsTheEarlierFileAndLeavesNothingBehind)
{
    const std::filesystem::path folder = scratchFolder();
    // A folder standing where the file should go cannot be replaced.
    const std::filesystem::path standing = folder / "map.html";
    std::filesystem::create_directory(standing);
    writeTestFile((standing / "kept.txt").string(), "old");
    std::string error;
    EXPECT_FALSE(writeWholeFile(standing.string(), {"new"}, error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_EQ(readTestFile((standing / "kept.txt").string()), "old");
    // The only entry is still the folder itself, so no temporary was left beside it.
    EXPECT_EQ(entriesIn(folder), 1u);
}

TEST(WholeFileWriter, MissingFolderIsReported)
{
    std::string error;
    EXPECT_FALSE(writeWholeFile((scratchFolder() / "absent" / "map.html").string(), {"x"}, error));
    EXPECT_EQ(error, "No such file or directory");
}

TEST(OutputFiles, FilesHoldTheirTextAndOneLineEnd)
{
    const std::filesystem::path folder = scratchFolder();
    const MapPageBuilder page("https://maps.example.net");
    const EarthDocumentBuilder earth;
    const SaveResult map = writeMapPage(folder.string(), page);
    const SaveResult kml = writeEarthDocument(folder.string(), earth);
    ASSERT_TRUE(map.saved && kml.saved);
    EXPECT_EQ(map.path, (folder / "map.html").string());
    EXPECT_EQ(kml.path, (folder / "GoogleEarth.kml").string());
    EXPECT_EQ(readTestFile(map.path), page.AssemblePage() + "\r\n");
    const std::string document = readTestFile(kml.path);
    EXPECT_EQ(document, earth.BuildEarthDocument() + "\r\n");
    // The document text already ends with "</kml>\r\n", which is 8 bytes. The last 10 bytes show
    // that one more CRLF was added, and only one.
    EXPECT_EQ(document.substr(document.size() - 10), "</kml>\r\n\r\n");
}

TEST(OutputFiles, FailureMessageNamesPathAndReason)
{
    // An empty site is enough here, because only the path and reason are checked.
    const SaveResult result = writeMapPage((scratchFolder() / "absent").string(), MapPageBuilder(""));
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.failureMessage(), "Could not write " + result.path + ": No such file or directory");
}

} // namespace
