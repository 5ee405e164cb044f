/*
 * Checks that IncrementalOutputFiles, driven by afterRecord after each record that
 * SummaryConverter::convertExport handles, leaves the same map page and earth document bytes as
 * writeMapPage and writeEarthDocument write from a second run at its end. The output is opened
 * before any conversion and finish() commits it. A run dropped without finish() must leave the
 * earlier files as they were, and a folder that does not exist must fail open() with a message
 * naming the map file.
 */
#include "IncrementalOutputFiles.h"

#include "ScratchFolder.h"
#include "SummaryConverter.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSite = "https://maps.example.net";

// An export of count access points, each line different.
std::string exportOf(int count, char hemisphere)
{
    // The creator header comes first, so a count of zero still gives a valid export with no access
    // points.
    std::string text = "# $Creator: Network Stumbler Version 0.4.0\r\n";
    for (int i = 0; i < count; ++i) {
        // Only the latitude changes for each line, and that is enough to keep lines apart: i = 0
        // gives 47.100000 and i = 42 gives 47.100042. Names cycle through net 0 to net 6, and the
        // MAC never changes.
        text += std::string(1, hemisphere) + " 47." + std::to_string(100000 + i) + "\tW 91.0121750\t( net " +
            std::to_string(i % 7) + " )\tBSS\t( 0f:06:25:77:0d:1f )\r\n";
    }
    return text;
}

// The files of a run written while it converts, and the same run written
// at its end, hold the same bytes.
void expectSameFilesAsWrittenWhole(const std::vector<std::string>& exports)
{
    const std::filesystem::path streamed = scratchFolder() / "streamed";
    // The whole-run folder sits beside the streamed one, so the two sets of files never share a
    // folder.
    const std::filesystem::path whole = streamed.parent_path() / "whole";
    std::filesystem::create_directories(streamed);
    std::filesystem::create_directories(whole);

    SummaryConverter streamingRun(kSite);
    IncrementalOutputFiles output(streamed.string(), streamingRun.mapPage(), streamingRun.earthDocument());
    ASSERT_TRUE(output.open());
    SummaryConverter wholeRun(kSite);
    for (const std::string& text : exports) {
        // The callback lets the incremental output write while each export is being converted, not
        // only after it.
        streamingRun.convertExport(text, [&output] { output.afterRecord(); });
        wholeRun.convertExport(text);
    }
    ASSERT_TRUE(output.finish()) << output.failure().failureMessage();
    ASSERT_TRUE(writeMapPage(whole.string(), wholeRun.mapPage()).saved);
    ASSERT_TRUE(writeEarthDocument(whole.string(), wholeRun.earthDocument()).saved);

    for (const char* name : {kMapFileName, kEarthFileName}) {
        const std::string expected = readTestFile((whole / name).string());
        // This guards the comparison: two empty files would otherwise count as equal.
        EXPECT_FALSE(expected.empty());
        EXPECT_TRUE(readTestFile((streamed / name).string()) == expected) << name << " differs";
    }
    // Exactly two entries means no temporary was left beside the two committed files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(streamed), std::filesystem::directory_iterator()), 2);
}

TEST(IncrementalOutputFiles, ManyAccessPointsOverSeveralExports)
{
    expectSameFilesAsWrittenWhole({exportOf(10000, 'N'), exportOf(5, 'S'), exportOf(4096, 'N')});
}

TEST(IncrementalOutputFiles, NoAccessPoints) { expectSameFilesAsWrittenWhole({exportOf(0, 'N')}); }

TEST(IncrementalOutputFiles, RunGivenUpLeavesEarlierFilesAsTheyWere)
{
    const std::filesystem::path folder = scratchFolder();
    writeTestFile((folder / kMapFileName).string(), "earlier page");
    {
        SummaryConverter run(kSite);
        IncrementalOutputFiles output(folder.string(), run.mapPage(), run.earthDocument());
        ASSERT_TRUE(output.open());
        // The output goes out of scope here without finish(), which is how the run is given up.
        run.convertExport(exportOf(5000, 'N'), [&output] { output.afterRecord(); });
    }
    EXPECT_EQ(readTestFile((folder / kMapFileName).string()), "earlier page");
    // The only entry is the earlier page, so neither a temporary nor an earth document was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST(IncrementalOutputFiles, MissingFolderIsReported)
{
    const std::filesystem::path folder = scratchFolder() / "absent";
    SummaryConverter run(kSite);
    IncrementalOutputFiles output(folder.string(), run.mapPage(), run.earthDocument());
    EXPECT_FALSE(output.open());
    EXPECT_EQ(output.failure().failureMessage(),
        "Could not write " + (folder / kMapFileName).string() + ": No such file or directory");
}

} // namespace
