#include "conversion/Conversion.h"

#include "tests/support/CaseName.h"
#include "tests/support/KeptText.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

constexpr const char* kSite = "https://maps.example.net";

struct GoldenExport : NamedCase {
    const char* fixture; // tests/data/<fixture>.kivel, its golden files named alike
};

class GoldenOutput : public testing::TestWithParam<GoldenExport> { };

// Whole outputs: the page and the Earth document of one export, compared
// with what they were when last reviewed.
TEST_P(GoldenOutput, MatchesTheReviewedPageAndDocument)
{
    const std::string name = GetParam().fixture;
    KeptConversion converter(kSite);
    const ConversionReport report = converter.ConvertSummary(TARNIVO_TEST_DATA, name + ".kivel");
    ASSERT_FALSE(report.readFailure) << report.readFailure.reason;
    expectMatchesGolden(converter.AssemblePage(), name + ".map.html");
    expectMatchesGolden(converter.BuildEarthDocument(), name + ".kml");
}

// gpsbabel-netstumbler: a real export, all north and west, coordinates of
// equal length and plain network names, where the page and the document
// are exactly what the substitution of the templates has always given.
INSTANTIATE_TEST_SUITE_P(Exports, GoldenOutput,
    testing::Values(
        GoldenExport {"RealExport", "gpsbabel-netstumbler"}, GoldenExport {"MixedHemispheres", "mixed_hemispheres"}),
    CaseName());

} // namespace
