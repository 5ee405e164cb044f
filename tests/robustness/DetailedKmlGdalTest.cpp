#include "tests/support/CaseName.h"
#include "tests/support/ConvertCommandRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace tarnivo;

// The detailed Earth document as GDAL reads it (ogrinfo, from Debian's
// gdal-bin), the library that QGIS and most scripts read KML through: one
// point feature per access point, each with its facts as typed fields.

namespace {

struct GdalExport : NamedCase {
    const char* fileName; // below tests/data
    int accessPoints;
    const char* field; // one field of one access point, as ogrinfo prints it
};

class DetailedKmlInGdal : public testing::TestWithParam<GdalExport> { };

int countOf(const std::string& text, const std::regex& line)
{
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), line), std::sregex_iterator()));
}

TEST_P(DetailedKmlInGdal, ReadsOnePointPerAccessPointWithItsFields)
{
    const std::string folder = scratchFolder().string();
    const CommandRun run = convert({"--details", testDataPath(GetParam().fileName), "-o", folder});
    ASSERT_EQ(run.status, 0) << run.err;
    const ShellRun read = runShellCommand("ogrinfo -ro -al '" + folder + "/GoogleEarth.kml' 2>&1");
    ASSERT_EQ(read.status, 0) << read.out;
    EXPECT_EQ(countOf(read.out, std::regex("\n  POINT \\(")), GetParam().accessPoints) << read.out;
    EXPECT_NE(read.out.find(GetParam().field), std::string::npos) << read.out;
}

INSTANTIATE_TEST_SUITE_P(Exports, DetailedKmlInGdal,
    testing::Values(GdalExport {"MixedClasses", "details_mixed_classes.kivel", 8, "  signal_dbm (Real) = -70\n"},
        GdalExport {"HostileSsidsFourHemispheres", "hostile_ssids_four_hemispheres.kivel", 12,
            "  Name (String) = <script>window.pwned=1</script>\n"}),
    CaseName());

} // namespace
