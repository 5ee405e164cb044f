#include "conversion/Conversion.h"

#include "tests/support/CaseName.h"
#include "tests/support/KeptText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tarnivo;

namespace {

constexpr const char* kSite = "https://maps.example.net";

struct GoldenLog : NamedCase {
    const char* golden; // the golden files' names, less .map.html and .kml
    const char* fileName;
    std::size_t records;
    // "count plural" for each kind left out.
    std::vector<std::string> leftOut;
};

std::vector<std::string> leftOutOf(const LogReadCounts& counts)
{
    std::vector<std::string> leftOut;
    for (const LeftOutCount& kind : counts.leftOut)
        leftOut.push_back(std::to_string(kind.count) + " " + kind.plural);
    return leftOut;
}

class LogGoldenOutput : public testing::TestWithParam<GoldenLog> {
protected:
    // Converts the log as fileName in folder; checks what it took and left out.
    static void convert(KeptConversion& converter, const std::string& folder, const std::string& fileName)
    {
        const GoldenLog& log = GetParam();
        const ConversionReport report = converter.ConvertSummary(folder, fileName);
        EXPECT_FALSE(report.readFailure) << report.readFailure.reason;
        EXPECT_EQ(report.counts.failure, "");
        EXPECT_EQ(report.counts.records, log.records);
        EXPECT_TRUE(report.counts.skipped.empty());
        EXPECT_EQ(leftOutOf(report.counts), log.leftOut);
    }
};

// Whole outputs of real logs: the default page and Earth document, of the
// same shape as a summary export's, compared with what they were when last
// reviewed.
TEST_P(LogGoldenOutput, MatchesTheReviewedPageAndDocument)
{
    const GoldenLog& log = GetParam();
    KeptConversion converter(kSite);
    convert(converter, TARNIVO_TEST_DATA, log.fileName);
    expectMatchesGolden(converter.AssemblePage(), std::string(log.golden) + ".map.html");
    expectMatchesGolden(converter.BuildEarthDocument(), std::string(log.golden) + ".kml");
}

// Users save every log as *.kivel: the content decides, not the name.
TEST_P(LogGoldenOutput, GivesTheSameBytesUnderAnyName)
{
    const GoldenLog& log = GetParam();
    const std::filesystem::path folder = scratchFolder();
    std::filesystem::copy_file(testDataPath(log.fileName), folder / "saved.kivel");
    KeptConversion converter(kSite);
    convert(converter, folder.string(), "saved.kivel");
    expectMatchesGolden(converter.AssemblePage(), std::string(log.golden) + ".map.html");
    expectMatchesGolden(converter.BuildEarthDocument(), std::string(log.golden) + ".kml");
}

INSTANTIATE_TEST_SUITE_P(Logs, LogGoldenOutput,
    testing::Values(
        GoldenLog {"WigleAndroidLog", "stumbler-tsv-wigle", "stumbler-tsv-wigle.csv", 13, {"14 cell towers"}},
        GoldenLog {"KismetNetxml", "kis2kml-kismet", "kis2kml-kismet.netxml", 3, {}},
        GoldenLog {"NetStumblerExport", "gpsbabel-netstumbler", "gpsbabel-netstumbler.kivel", 37, {}}),
    CaseName());

TEST(LogByContent, ReadsASummaryExportNamedCsvAsASummary)
{
    const std::filesystem::path folder = scratchFolder();
    std::filesystem::copy_file(testDataPath("gpsbabel-netstumbler.kivel"), folder / "export.csv");
    KeptConversion converter(kSite);
    const ConversionReport report = converter.ConvertSummary(folder.string(), "export.csv");
    EXPECT_EQ(report.counts.records, 37u);
    expectMatchesGolden(converter.AssemblePage(), "gpsbabel-netstumbler.map.html");
    expectMatchesGolden(converter.BuildEarthDocument(), "gpsbabel-netstumbler.kml");
}

} // namespace
