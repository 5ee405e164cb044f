#include "output/OutputSet.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SystemAnswers.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using namespace tarnivo;

namespace {

// The system's file system, made to fail the writes of one file as on a
// full disk.
class FailingFileSystem : public OutputFileSystem {
public:
    std::string fullDiskFor; // final file name whose writes fail

    std::unique_ptr<TemporaryFile> createTemporary(const std::string& finalPath, Failure& failure) override
    {
        auto file = systemFileSystem().createTemporary(finalPath, failure);
        if (file && std::filesystem::path(finalPath).filename() == fullDiskFor)
            return std::make_unique<FullDiskFile>(std::move(file));
        return file;
    }
    std::unique_ptr<FolderLock> lockFolder(const std::string& folder, Failure& failure) override
    {
        return systemFileSystem().lockFolder(folder, failure);
    }
    Failure putInPlace(const std::vector<TemporaryFile*>& temporaries) override
    {
        return systemFileSystem().putInPlace(unwrapped(temporaries));
    }
    Failure syncFolder(const std::string& folder) override { return systemFileSystem().syncFolder(folder); }

private:
    class FullDiskFile : public TemporaryFile {
    public:
        explicit FullDiskFile(std::unique_ptr<TemporaryFile> file)
            : m_file(std::move(file))
        {
        }
        Failure write(std::string_view) override { return {finalPath(), "No space left on device"}; }
        Failure syncAndClose() override { return m_file->syncAndClose(); }
        const std::string& finalPath() const override { return m_file->finalPath(); }
        std::unique_ptr<TemporaryFile> m_file;
    };

    static std::vector<TemporaryFile*> unwrapped(const std::vector<TemporaryFile*>& temporaries)
    {
        std::vector<TemporaryFile*> files;
        for (TemporaryFile* temporary : temporaries) {
            auto* full = dynamic_cast<FullDiskFile*>(temporary);
            files.push_back(full ? full->m_file.get() : temporary);
        }
        return files;
    }
};

std::vector<std::string> entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool commitThree(const std::filesystem::path& folder, OutputFileSystem& fileSystem, const std::string& text,
    std::string* failure = nullptr)
{
    OutputSet set(folder.string(), fileSystem);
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
    const char* fullDiskFor;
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
    FailingFileSystem fileSystem;
    fileSystem.fullDiskFor = c.fullDiskFor;
    if (*c.folderFor) {
        std::filesystem::remove(folder / c.folderFor);
        std::filesystem::create_directories(folder / c.folderFor / "kept");
    }

    std::string failure;
    EXPECT_FALSE(commitThree(folder, fileSystem, "new text", &failure));
    EXPECT_EQ(failure, "Could not write " + (folder / c.failedFile).string() + ": " + c.reason);
    for (const char* name : {"map.html", "GoogleEarth.kml", "map.geojson"}) {
        if (name != std::string(c.folderFor)) {
            EXPECT_EQ(readTestFile((folder / name).string()), std::string("earlier ") + name) << name;
        }
    }
    EXPECT_EQ(entries(folder), (std::vector<std::string> {"GoogleEarth.kml", "map.geojson", "map.html"}));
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
    ASSERT_TRUE(commitThree(folder, systemFileSystem(), "new"));
    for (const char* name : {"map.html", "GoogleEarth.kml", "map.geojson"})
        EXPECT_EQ(readTestFile((folder / name).string()), "new\r\n") << name;
    EXPECT_EQ(std::filesystem::status(folder / "map.html").permissions(), kOwnerOnlyAsRead);
    EXPECT_EQ(entries(folder), (std::vector<std::string> {"GoogleEarth.kml", "map.geojson", "map.html"}));
}

TEST(OutputSet, DroppedUncommittedLeavesNothing)
{
    const std::filesystem::path folder = scratchFolder();
    {
        OutputSet set(folder.string());
        set.add("map.html").write("text");
        ASSERT_TRUE(set.open());
    }
    EXPECT_TRUE(entries(folder).empty());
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
    for (int round = 0; round < 60; ++round) {
        std::thread first([&] { commitThree(folder, systemFileSystem(), "first " + std::string(20000, 'a')); });
        std::thread second([&] { commitThree(folder, systemFileSystem(), "second " + std::string(20000, 'b')); });
        first.join();
        second.join();
        const std::string map = readTestFile((folder / "map.html").string());
        EXPECT_EQ(readTestFile((folder / "GoogleEarth.kml").string()), map) << "round " << round;
        EXPECT_EQ(readTestFile((folder / "map.geojson").string()), map) << "round " << round;
    }
    EXPECT_EQ(entries(folder), (std::vector<std::string> {"GoogleEarth.kml", "map.geojson", "map.html"}));
}

} // namespace
