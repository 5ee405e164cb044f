/*
 * Tests that OutputSet replaces a group of files together or not at all. Files are added, open()
 * is called, the sinks are written, and commit() is called. The tests check failures injected
 * through FaultyFilePrimitives, a folder standing where a file should go, kept file modes, a set
 * dropped before commit, a missing folder, and two threads committing into one folder at once.
 */
#include "output/OutputSet.h"

#include "tests/output/FaultyFilePrimitives.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SystemAnswers.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using namespace tarnivo;

namespace {

// Writes text into all three sinks even when open() failed, then commits only if open() succeeded.
// The result is false if either step fails. When failure is given, the set's failure message is
// stored there whether or not the commit succeeded.
bool commitThree(const std::filesystem::path& folder, FilePrimitives& primitives, const std::string& text,
    std::string* failure = nullptr)
{
    OutputSet set(folder.string(), primitives);
    std::vector<TextSink*> sinks;
    for (const char* name : {"map.html", "GoogleEarth.kml", "map.geojson"})
        sinks.push_back(&set.add(name));
    bool committed = set.open();
    for (TextSink* sink : sinks)
        sink->write(text);
    committed = committed && set.commit();
    if (failure)
        *failure = writeFailureMessage(set.failure());
    return committed;
}

struct FailureCase : NamedCase {
    // An empty string means no file is given a full disk.
    const char* fullDiskFor;
    // An empty string means every name stays a plain file.
    const char* folderFor; // file name where a folder stands
    const char* failedFile;
    const char* reason;
};

class OutputSetFailure : public testing::TestWithParam<FailureCase> { };

// Whatever file of the set fails, every earlier file stays as it was and no
// temporary is left.
TEST_P(OutputSetFailure, LeavesEveryEarlierFileAsItWas)
{
    const FailureCase& c = GetParam();
    const std::filesystem::path folder = scratchFolder();
    for (const char* name : {"map.html", "GoogleEarth.kml", "map.geojson"})
        writeTestFile((folder / name).string(), std::string("earlier ") + name);
    // The writes of one file, all into its temporary, fail as on a full disk.
    const std::string fullDiskFile = (folder / c.fullDiskFor).string();
    FaultyFilePrimitives primitives(
        [&](const PrimitiveCall& call) {
            // The prefix match also catches the file's temporaries, whose paths begin with the
            // file's own path. The empty-name check keeps the folder-only cases from failing any
            // write.
            return *c.fullDiskFor && call.primitive == "write" && call.path.rfind(fullDiskFile, 0) == 0;
        },
        "No space left on device");
    if (*c.folderFor) {
        std::filesystem::remove(folder / c.folderFor);
        // The folder is given content so that it cannot be removed or renamed over as if it were
        // an empty directory.
        std::filesystem::create_directories(folder / c.folderFor / "kept");
    }

    std::string failure;
    EXPECT_FALSE(commitThree(folder, primitives, "new text", &failure));
    EXPECT_EQ(failure, "Could not write " + (folder / c.failedFile).string() + ": " + c.reason);
    for (const char* name : {"map.html", "GoogleEarth.kml", "map.geojson"}) {
        // A name replaced by a folder has no earlier text left to check.
        if (name != std::string(c.folderFor)) {
            EXPECT_EQ(readTestFile((folder / name).string()), std::string("earlier ") + name) << name;
        }
    }
    // The names are expected in sorted order. The folder standing in for a file still counts as an
    // entry, and no temporaries may remain.
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string> {"GoogleEarth.kml", "map.geojson", "map.html"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputSetFailure,
    testing::Values(
        FailureCase {"SecondFileOnAFullDisk", "GoogleEarth.kml", "", "GoogleEarth.kml", "No space left on device"},
        FailureCase {"LastFileOnAFullDisk", "map.geojson", "", "map.geojson", "No space left on device"},
        FailureCase {"SecondFileIsAFolder", "", "GoogleEarth.kml", "GoogleEarth.kml", kFolderInPlaceOfFileReason},
        FailureCase {"LastFileIsAFolder", "", "map.geojson", "map.geojson", kFolderInPlaceOfFileReason}),
    CaseName());

TEST(OutputSet, CommitReplacesEveryFileAndKeepsItsMode)
{
    const std::filesystem::path folder = scratchFolder();
    writeTestFile((folder / "map.html").string(), "earlier");
    std::filesystem::permissions(
        folder / "map.html", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(commitThree(folder, systemFilePrimitives(), "new"));
    for (const char* name : {"map.html", "GoogleEarth.kml", "map.geojson"})
        EXPECT_EQ(readTestFile((folder / name).string()), "new\r\n") << name;
    // The replacement keeps the owner-only mode set on the earlier file, not the mode a freshly
    // created file would get.
    EXPECT_EQ(std::filesystem::status(folder / "map.html").permissions(), kOwnerOnlyAsRead);
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string> {"GoogleEarth.kml", "map.geojson", "map.html"}));
}

TEST(OutputSet, DroppedUncommittedLeavesNothing)
{
    const std::filesystem::path folder = scratchFolder();
    {
        OutputSet set(folder.string());
        // Writing before open() is allowed here, and what was written is still dropped along with
        // the set.
        set.add("map.html").write("text");
        ASSERT_TRUE(set.open());
    }
    EXPECT_TRUE(folderEntries(folder).empty());
}

TEST(OutputSet, MissingFolderIsReported)
{
    const std::filesystem::path folder = scratchFolder() / "absent";
    OutputSet set(folder.string());
    set.add("map.html");
    EXPECT_FALSE(set.open());
    EXPECT_EQ(writeFailureMessage(set.failure()),
        "Could not write " + (folder / "map.html").string() + ": No such file or directory");
}

// Sets committed into one folder at once take turns: every file present
// comes from the same set.
TEST(OutputSet, RacingSetsNeverMixTheirFiles)
{
    const std::filesystem::path folder = scratchFolder();
    // The rounds repeat so that the two threads get many chances to overlap. Each text is about
    // 20000 bytes, so a single write is less likely to finish before the other thread starts.
    for (int round = 0; round < 60; ++round) {
        std::thread first([&] { commitThree(folder, systemFilePrimitives(), "first " + std::string(20000, 'a')); });
        std::thread second([&] { commitThree(folder, systemFilePrimitives(), "second " + std::string(20000, 'b')); });
        first.join();
        second.join();
        const std::string map = readTestFile((folder / "map.html").string());
        // All three files must hold the same text, which means one thread's set won the whole
        // round.
        EXPECT_EQ(readTestFile((folder / "GoogleEarth.kml").string()), map) << "round " << round;
        EXPECT_EQ(readTestFile((folder / "map.geojson").string()), map) << "round " << round;
    }
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string> {"GoogleEarth.kml", "map.geojson", "map.html"}));
}

} // namespace
