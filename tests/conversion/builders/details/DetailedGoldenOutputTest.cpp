#include "conversion/RecordNumbering.h"
#include "conversion/builders/details/DetailedEarthDocumentBuilder.h"
#include "conversion/builders/details/DetailedMapPageBuilder.h"
#include "conversion/builders/details/DetailedOutputs.h"
#include "conversion/builders/details/GeoJsonBuilder.h"
#include "conversion/placement/DrivePathBuilder.h"
#include "conversion/placement/VendorLookup.h"
#include "conversion/readers/LogReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

constexpr const char* kSite = "https://maps.example.net";

struct DetailedExport : NamedCase {
    const char* fixture; // tests/data/<fixture>.kivel, its golden files named alike
};

class DetailedGoldenOutput : public testing::TestWithParam<DetailedExport> { };

// The three detailed outputs of one export, whole, compared with what they
// were when last reviewed: with each maker and the drive path, as
// tarnivo-convert --details writes them.
TEST_P(DetailedGoldenOutput, MatchesTheReviewedPageDocumentAndGeoJson)
{
    const std::string name = GetParam().fixture;
    StringSink page;
    StringSink document;
    StringSink geoJson;
    DetailedOutputs outputs(kSite, page, document, memorySpools(), geoJson);
    DrivePathBuilder pathBuilder;
    outputs.startLog(name + ".kivel");
    const LogReadCounts counts =
        readLog(readTestFile(testDataPath(name + ".kivel")), numberingRecords([&](ApRecord& record) {
            pathBuilder.add(record);
            identifyVendor(record.details);
            outputs.add(record);
        }));
    EXPECT_GT(counts.records, 0u);
    EXPECT_TRUE(counts.skipped.empty());
    outputs.addPath(pathBuilder.build({}));
    outputs.finish();
    expectMatchesGolden(page.text(), name + ".details.map.html");
    expectMatchesGolden(document.text(), name + ".details.kml");
    expectMatchesGolden(geoJson.text(), name + ".details.geojson");
}

// gpsbabel-netstumbler: a real export of thirteen-field lines, two dates.
// details_mixed_classes: every class a summary export can give, thirteen-
// and eleven-field lines, a record before the first date line, a malformed
// flag, hostile text in an SSID and in a name field, a MAC seen twice.
INSTANTIATE_TEST_SUITE_P(Exports, DetailedGoldenOutput,
    testing::Values(DetailedExport {"RealExport", "gpsbabel-netstumbler"},
        DetailedExport {"MixedClasses", "details_mixed_classes"}),
    CaseName());

// A run without a record still gives a whole page, document and collection.
TEST(DetailedOutputs, EmptyRunGivesWholeOutputs)
{
    StringSink page;
    StringSink document;
    StringSink geoJson;
    DetailedMapPageBuilder pageBuilder(page, kSite);
    GeoJsonBuilder geoJsonBuilder(geoJson);
    pageBuilder.finish();
    DetailedEarthDocumentBuilder(kSite).writeDocument(document);
    geoJsonBuilder.finish();
    EXPECT_NE(page.text().find("\"accessPoints\": {\"count\": 0,\r\n\"strings\": [],\r\n"
                               "\"lat\": {\"bytes\": 1, \"base\": 0, \"decimals\": 7, \"data\": \"\"},"),
        std::string::npos);
    EXPECT_EQ(page.text().substr(page.text().size() - 7), "</html>");
    EXPECT_EQ(document.text().find("<Folder>"), std::string::npos);
    EXPECT_EQ(document.text().substr(document.text().size() - 19), "</Document>\r\n</kml>");
    EXPECT_EQ(geoJson.text(), "{\"type\": \"FeatureCollection\", \"features\": [\r\n]}");
}

} // namespace
