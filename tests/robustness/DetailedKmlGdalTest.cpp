#include "tests/support/CaseName.h"
#include "tests/support/ConvertCommandRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using namespace tarnivo;

// The detailed Earth document as GDAL reads it (ogrinfo, from Debian's
// gdal-bin), the library that QGIS and most scripts read KML through: one
// point feature per access point, each with its facts as typed fields; and
// zipped with --kmz, as unzip and GDAL read the archive.

namespace {

struct GdalExport : NamedCase {
    const char* fileName; // below tests/data
    int accessPoints;
    const char* field; // one field of one access point, as ogrinfo prints it
    bool kmz = false;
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
    std::vector<std::string> arguments {"--details", testDataPath(GetParam().fileName), "-o", folder};
    if (GetParam().kmz)
        arguments.push_back("--kmz");
    const CommandRun run = convert(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string document = folder + "/GoogleEarth.kml";
    if (GetParam().kmz) {
        EXPECT_FALSE(std::filesystem::exists(document));
        const std::string archive = folder + "/GoogleEarth.kmz";
        const ShellRun tested = runShellCommand("unzip -t '" + archive + "' 2>&1");
        EXPECT_EQ(tested.status, 0) << tested.out;
        EXPECT_EQ(runShellCommand("unzip -Z1 '" + archive + "'").out, "doc.kml\n");
        document = "/vsizip/" + archive + "/doc.kml";
    }
    const ShellRun read = runShellCommand("ogrinfo -ro -al '" + document + "' 2>&1");
    ASSERT_EQ(read.status, 0) << read.out;
    EXPECT_EQ(countOf(read.out, std::regex("\n  POINT \\(")), GetParam().accessPoints) << read.out;
    EXPECT_NE(read.out.find(GetParam().field), std::string::npos) << read.out;
}

INSTANTIATE_TEST_SUITE_P(Exports, DetailedKmlInGdal,
    testing::Values(GdalExport {"MixedClasses", "details_mixed_classes.kivel", 8, "  signal_dbm (Real) = -70\n"},
        GdalExport {"HostileSsidsFourHemispheres", "hostile_ssids_four_hemispheres.kivel", 12,
            "  Name (String) = <script>window.pwned=1</script>\n"},
        GdalExport {"MixedClassesAsKmz", "details_mixed_classes.kivel", 8, "  signal_dbm (Real) = -70\n", true},
        GdalExport {"RealExportAsKmz", "gpsbabel-netstumbler.kivel", 37, "  Name (String) = ", true}),
    CaseName());

// "Layer: count" for each layer ogrinfo lists, in order: GDAL reads each
// folder of a KML as a layer.
std::vector<std::string> layerCounts(const std::string& summary)
{
    static const std::regex layer("Layer name: ([^\n]*)\n(?:[^\n]*\n)*?Feature Count: (\\d+)");
    std::vector<std::string> counts;
    for (auto match = std::sregex_iterator(summary.begin(), summary.end(), layer); match != std::sregex_iterator();
         ++match)
        counts.push_back((*match)[1].str() + ": " + (*match)[2].str());
    return counts;
}

// With every layer asked for, the default and the detailed documents have
// a folder per layer; the detailed one's hold the folders of their classes.
TEST(LayeredKmlInGdal, ReadsAFolderPerLayer)
{
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> layers;
    };
    const Case cases[] = {
        {{}, {"Wi-Fi: 2", "Bluetooth: 3", "Cell towers: 2"}},
        {{"--details"},
            {"Path: 1", "Wi-Fi: 0", "Open: 1", "WPA2: 1", "Bluetooth: 0", "Bluetooth device: 3", "Cell towers: 0",
                "Cell tower: 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        const std::string folder = scratchFolder().string();
        std::vector<std::string> arguments = c.options;
        arguments.insert(
            arguments.end(), {"--layers", "wifi,bluetooth,cell", testDataPath("wigle_every_layer.csv"), "-o", folder});
        const CommandRun run = convert(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const ShellRun read = runShellCommand("ogrinfo -ro -al -so '" + folder + "/GoogleEarth.kml' 2>&1");
        ASSERT_EQ(read.status, 0) << read.out;
        EXPECT_EQ(layerCounts(read.out), c.layers) << read.out;
    }
}

} // namespace
