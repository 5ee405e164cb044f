#include "output/OutputSet.h"
#include "output/ZippedText.h"

#include "tests/output/FaultyFilePrimitives.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace tarnivo;
using namespace std::string_literals;

// Committing a set of files with each file primitive failing in turn: the
// run's first call, then its second, and so on until a run makes fewer
// calls than the one to fail. Whatever fails, the folder holds either every
// earlier file with its exact bytes or every new one, and nothing else.

namespace {

constexpr const char* kInjectedReason = "Input/output error";

// The primitives whose failure a commit outlives: an earlier file that
// cannot be kept aside is only replaced without a way back, and renames
// that cannot be synced are on their way to the disk all the same.
const std::set<std::string> kOutlived = {"link", "syncFolder"};

// The calls every commit makes, which the runs must all have reached.
const std::set<std::string> kEveryPrimitive = {
    "createNew", "write", "sync", "close", "lockFolder", "link", "rename", "syncFolder"};

struct FileText {
    const char* name;
    std::string earlier; // empty where there is no earlier file
    std::string text;
    const char* zippedAs = nullptr; // the entry of a zip archive holding text, or none
};

// The bytes of the file that text becomes, with its file end.
std::string fileBytes(const FileText& file)
{
    const std::string text = file.text + std::string(kFileEnd);
    if (!file.zippedAs)
        return text;
    StringSink archive;
    ZippedText zipped(archive, file.zippedAs);
    zipped.write(text);
    EXPECT_FALSE(zipped.finish());
    return archive.take();
}

struct CommitCase : NamedCase {
    std::vector<FileText> files;
};

// Bytes that a file handled as text anywhere on the way would change.
std::string earlierBytes(const char* name) { return "earlier "s + name + "\r\n\n\0\xff\xfe end\0"s; }

class EachPrimitiveFailing : public testing::TestWithParam<CommitCase> {
protected:
    // A folder of its own for the run that fails call number failing, with
    // the earlier files in it.
    std::filesystem::path folderFor(int failing) const
    {
        const std::filesystem::path folder = m_scratch / ("fails call " + std::to_string(failing));
        std::filesystem::create_directory(folder);
        for (const FileText& file : GetParam().files) {
            if (!file.earlier.empty())
                writeTestFile((folder / file.name).string(), file.earlier);
        }
        return folder;
    }

    // Commits the case's files into folder; the failure told, if any.
    std::optional<std::string> commit(const std::filesystem::path& folder, FilePrimitives& primitives) const
    {
        OutputSet set(folder.string(), primitives);
        std::vector<std::pair<TextSink*, std::string>> sinks;
        for (const FileText& file : GetParam().files)
            sinks.emplace_back(
                file.zippedAs ? &set.addZipped(file.name, file.zippedAs) : &set.add(file.name), file.text);
        const bool opened = set.open();
        for (const auto& [sink, text] : sinks)
            sink->write(text);
        if (opened && set.commit())
            return std::nullopt;
        return writeFailureMessage(set.failure());
    }

    void expectEveryFile(const std::filesystem::path& folder, bool replaced) const
    {
        std::vector<std::string> names;
        for (const FileText& file : GetParam().files) {
            const std::string expected = replaced ? fileBytes(file) : file.earlier;
            if (expected.empty())
                continue;
            names.push_back(file.name);
            EXPECT_EQ(readTestFile((folder / file.name).string()), expected) << file.name;
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(folderEntries(folder), names);
    }

    void SetUp() override { m_scratch = scratchFolder(); }

    std::filesystem::path m_scratch;
};

TEST_P(EachPrimitiveFailing, LeavesTheEarlierFilesOrTheNewOnesAndNoTemporary)
{
    for (int failing = 1;; ++failing) {
        ASSERT_LT(failing, 1000) << "a commit that never ends its calls";
        const std::filesystem::path folder = folderFor(failing);
        FaultyFilePrimitives primitives(
            [failing](const PrimitiveCall& call) { return call.number == failing; }, kInjectedReason);
        const std::optional<std::string> failure = commit(folder, primitives);
        const std::optional<PrimitiveCall>& failed = primitives.firstFailed();

        if (!failed) {
            // Every call this commit makes has failed in an earlier run.
            EXPECT_EQ(failure, std::nullopt);
            expectEveryFile(folder, true);
            std::set<std::string> reached;
            for (const PrimitiveCall& call : primitives.calls())
                reached.insert(call.primitive);
            EXPECT_EQ(reached, kEveryPrimitive);
            return;
        }
        SCOPED_TRACE("call " + std::to_string(failing) + " fails: " + failed->primitive + " " + failed->path);
        if (kOutlived.count(failed->primitive)) {
            EXPECT_EQ(failure, std::nullopt);
            expectEveryFile(folder, true);
            continue;
        }
        // The failure names the file as the user knows it, never a temporary.
        const std::string named = failed->path.substr(0, failed->path.find(".part-"));
        EXPECT_EQ(failure, "Could not write " + named + ": " + kInjectedReason);
        expectEveryFile(folder, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EachPrimitiveFailing,
    testing::Values(CommitCase {"EarlierPairReplaced",
                        {{"map.html", earlierBytes("map.html"), "the new page"},
                            {"GoogleEarth.kml", earlierBytes("GoogleEarth.kml"), "the new document"}}},
        CommitCase {"EarlierPairAndNewDetails",
            {{"map.html", earlierBytes("map.html"), "the new page"},
                {"GoogleEarth.kml", earlierBytes("GoogleEarth.kml"), "the new document"},
                {"map.geojson", "", "the new details"}}},
        CommitCase {"EarlierPairAndNewDetailsAsKmz",
            {{"map.html", earlierBytes("map.html"), "the new page"},
                {"GoogleEarth.kmz", earlierBytes("GoogleEarth.kmz"), "the new document", "doc.kml"},
                {"map.geojson", "", "the new details"}}},
        CommitCase {"NoEarlierFiles", {{"map.html", "", "the new page"}, {"GoogleEarth.kml", "", "the new document"}}}),
    CaseName());

} // namespace
