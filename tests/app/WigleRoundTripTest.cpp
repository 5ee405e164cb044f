#include "tests/support/ConvertCommandRun.h"

#include "output/OutputFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/KismetLogWriter.h"
#include "tests/support/KismetSampleLog.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <regex>

using namespace tarnivo;

// wigle.csv from a log of each format, read back by our own WiGLE reader:
// the same access points, written again to the byte, one row for each
// record taken.

namespace {

struct RoundTrip : NamedCase {
    const char* fileName; // below tests/data; empty for the Kismet sample log
    std::vector<std::string> options;
};

class WigleCsvRoundTrip : public testing::TestWithParam<RoundTrip> {
protected:
    void SetUp() override { m_folder = scratchFolder(); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

// The number before " access points taken", or before " access points" with
// one record per access point.
std::string accessPointsOf(const std::string& summary)
{
    std::smatch count;
    EXPECT_TRUE(std::regex_search(summary, count, std::regex("(\\d+) access points?( taken|,)"))) << summary;
    return count.str(1);
}

// The rows less their AccuracyMeters, which with one record per access
// point is the spread of its records, and one record has none.
std::string withoutAccuracy(const std::string& csv)
{
    std::string rows;
    std::size_t start = 0;
    while (start < csv.size()) {
        std::size_t end = csv.find(",WIFI\r\n", start);
        if (end == std::string::npos)
            return rows + csv.substr(start);
        const std::size_t accuracy = csv.rfind(',', end - 1);
        rows += csv.substr(start, accuracy - start) + ",WIFI\r\n";
        start = end + 7;
    }
    return rows;
}

std::size_t rowsOf(const std::string& csv)
{
    std::size_t rows = 0;
    for (std::size_t at = csv.find(",WIFI\r\n"); at != std::string::npos; at = csv.find(",WIFI\r\n", at + 1))
        ++rows;
    return rows;
}

TEST_P(WigleCsvRoundTrip, GivesTheSameAccessPointsBack)
{
    std::string log = GetParam().fileName;
    if (log.empty()) {
        log = path("Kismet-20231114-22-13-20-1.kismet");
        writeTestFile(log, kismetTestLogBytes(kismetSampleLog(10)));
    } else {
        log = testDataPath(log);
    }
    std::vector<std::string> first = GetParam().options;
    first.insert(first.end(), {"--export", "wigle-csv", log, "-o", path("first")});
    const CommandRun written = convert(first);
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string csv = readTestFile(outputPath(path("first"), "wigle.csv"));

    std::vector<std::string> again = GetParam().options;
    again.insert(again.end(), {"--export", "wigle-csv", outputPath(path("first"), "wigle.csv"), "-o", path("again")});
    const CommandRun read = convert(again);
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.out.find(", 0 lines skipped"), std::string::npos) << read.out;
    EXPECT_EQ(withoutAccuracy(readTestFile(outputPath(path("again"), "wigle.csv"))), withoutAccuracy(csv));
    EXPECT_EQ(accessPointsOf(read.out), accessPointsOf(written.out));
    EXPECT_EQ(std::to_string(rowsOf(csv)), accessPointsOf(written.out));
}

INSTANTIATE_TEST_SUITE_P(Formats, WigleCsvRoundTrip,
    testing::Values(RoundTrip {"Summary", "hostile_ssids_four_hemispheres.kivel", {}},
        RoundTrip {"SummaryOnePerAccessPoint", "gpsbabel-netstumbler.kivel", {"--one-per-ap"}},
        RoundTrip {"Wigle", "wigle_14_joined_to_16.csv", {}},
        RoundTrip {"WigleMarauder", "marauder_unpadded_times.csv", {}},
        RoundTrip {"Netxml", "kis2kml-kismet.netxml", {}}, RoundTrip {"Ns1", "ns1_version12_walk.ns1", {}},
        RoundTrip {"Kismet", "", {}}),
    CaseName());

} // namespace
