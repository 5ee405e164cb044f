/*
 * Tests that addZipped makes OutputSet commit a zip archive holding one entry named doc.kml. The
 * unzip tool checks it: -t tests the archive, -Z1 lists its entries, and -p reads doc.kml back,
 * which must equal the text plus kFileEnd. The cases are empty, short and several-megabyte texts.
 */
#include "output/OutputSet.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <random>

using namespace tarnivo;

namespace {

struct ZipCase : NamedCase {
    std::string text;
};

// Text that deflates to many chunks: placemark-like lines with numbers that
// do not repeat.
std::string severalMegabytes()
{
    // The fixed seed gives the same text on every run, so a failure can be repeated.
    std::mt19937 random(3);
    std::string text;
    // The loop stops on the first line that takes the text past 6,000,000 bytes.
    while (text.size() < 6'000'000)
        text += "<Placemark><name>net " + std::to_string(random()) + "</name></Placemark>\r\n";
    return text;
}

class ZippedOutput : public testing::TestWithParam<ZipCase> { };

// What unzip, the reader most tools share, makes of a zipped output.
TEST_P(ZippedOutput, IsAnArchiveOfDocKmlThatUnzipReadsBack)
{
    const std::filesystem::path folder = scratchFolder();
    OutputSet set(folder.string());
    TextSink& sink = set.addZipped("GoogleEarth.kmz", "doc.kml");
    ASSERT_TRUE(set.open());
    sink.write(GetParam().text);
    ASSERT_TRUE(set.commit()) << writeFailureMessage(set.failure());

    // Single quotes keep a scratch path with spaces as one shell word.
    const std::string archive = "'" + (folder / "GoogleEarth.kmz").string() + "'";
    // Error output is merged into out, so a failed test shows what unzip reported.
    const ShellRun tested = runShellCommand("unzip -t " + archive + " 2>&1");
    EXPECT_EQ(tested.status, 0) << tested.out;
    EXPECT_EQ(runShellCommand("unzip -Z1 " + archive).out, "doc.kml\n");
    const ShellRun read = runShellCommand("unzip -p " + archive + " doc.kml");
    EXPECT_EQ(read.status, 0);
    EXPECT_TRUE(read.out == GetParam().text + std::string(kFileEnd)) << "the text read back differs";
}

INSTANTIATE_TEST_SUITE_P(Texts, ZippedOutput,
    testing::Values(
        ZipCase {"Empty", ""}, ZipCase {"Short", "<kml/>"}, ZipCase {"SeveralMegabytes", severalMegabytes()}),
    CaseName());

} // namespace
