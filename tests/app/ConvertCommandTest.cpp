/*
 * Runs the convert command in-process through the convert helper and checks its exit status, its
 * standard output and standard error texts, and the files it leaves in a scratch folder. Fixture
 * tests cover several exports merged into one map, unreadable inputs that must leave no output,
 * the making of output folders, and a file named like an option. A parameterised suite checks each
 * usage error and the help and version answers. The expected values use status 0 for success, 1
 * for a failed conversion and 2 for a usage error, which always prints the usage line after the
 * message.
 */
#include "tests/support/ConvertCommandRun.h"

#include "conversion/placement/OuiTable.h"

#include "platform/ProgramVersion.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SystemAnswers.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tarnivo;

namespace {

// One access point record ending in CR LF; copies of it fill both exports in the first test, so
// the three copies there give three access points.
const std::string kRecord = "N 47.7111183\tW 91.0121750\t( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\r\n";
const std::string kUsage = "Usage: tarnivo-convert FILE... [-o DIR]\n";

class ConvertCommand : public testing::Test {
protected:
    void SetUp() override { m_folder = scratchFolder(); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    // True when the folder holds anything besides the exports.
    bool wroteOutput() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            if (entry.path().extension() != ".kivel")
                return true;
        }
        return false;
    }

    std::filesystem::path m_folder;
};

TEST_F(ConvertCommand, ConvertsSeveralExportsIntoOneMap)
{
    writeTestFile(
        path("a.kivel"), "# header\r\n" + kRecord + "N 0.0\tE 0.0\t( nofix )\tBSS\t( 00:00:00:00:00:01 )\r\n");
    writeTestFile(path("b.kivel"), kRecord + "garbage\r\n" + kRecord);
    const CommandRun run = convert({path("a.kivel"), path("b.kivel"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0);
    // Three copies of kRecord are taken; the zero-coordinate line and the garbage line are the two
    // skipped.
    EXPECT_EQ(run.out,
        "Converted 2 files: 3 access points taken, 2 lines skipped. Wrote " + path("map.html") + " and " +
            path("GoogleEarth.kml") + "\n");
    EXPECT_EQ(run.err,
        path("a.kivel") + ":3: skipped: no GPS fix: latitude and longitude are both zero\n" + path("b.kivel") +
            ":2: skipped: not a record: does not begin with a latitude\n");
    const std::string page = readTestFile(path("map.html"));
    // The three records share one name, and the page must hold all three variable names,
    // alinksys1, alinksys1_2 and alinksys2; only their presence is checked, not their order.
    EXPECT_NE(page.find("var alinksys1 "), std::string::npos);
    EXPECT_NE(page.find("var alinksys1_2 "), std::string::npos);
    EXPECT_NE(page.find("var alinksys2 "), std::string::npos);
    EXPECT_NE(readTestFile(path("GoogleEarth.kml")).find("<Placemark>"), std::string::npos);
}

TEST_F(ConvertCommand, UnreadableFileWritesNothing)
{
    writeTestFile(path("a.kivel"), kRecord);
    const CommandRun run = convert({path("a.kivel"), path("missing.kivel"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnivo-convert: cannot read " + path("missing.kivel") + ": No such file or directory\n");
    // One unreadable file stops the whole run before anything is written, though a.kivel alone
    // could be converted.
    EXPECT_FALSE(wroteOutput());
}

TEST_F(ConvertCommand, FolderGivenAsFileIsUnreadable)
{
    // The scratch folder itself is given as an input file, and also as the output folder.
    const CommandRun run = convert({m_folder.string(), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tarnivo-convert: cannot read " + m_folder.string() + ": " + kFolderInPlaceOfFileReason + "\n");
    EXPECT_FALSE(wroteOutput());
}

TEST_F(ConvertCommand, MissingOutputFolderIsMadeWithItsParents)
{
    writeTestFile(path("a.kivel"), kRecord);
    const CommandRun run = convert({path("a.kivel"), "--output", path("absent/trips")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder / "absent" / "trips" / "map.html"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder / "absent" / "trips" / "GoogleEarth.kml"));
}

TEST_F(ConvertCommand, OutputFolderThatCannotBeMadeIsReported)
{
    writeTestFile(path("a.kivel"), kRecord);
    // a.kivel is a file, so no folder can be made beneath it; only the start of the message is
    // checked, since the system's reason follows it.
    const CommandRun run = convert({path("a.kivel"), "--output", path("a.kivel/trips")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("tarnivo-convert: cannot make " + path("a.kivel/trips") + ": ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(ConvertCommand, FileNamedLikeAnOptionAfterDoubleDash)
{
    writeTestFile(path("-o.kivel"), kRecord);
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    // The working folder is changed so that the relative names resolve inside the scratch folder,
    // and restored right after the run, before any check.
    std::filesystem::current_path(m_folder);
    // -o takes . as its folder; after -- the argument -o.kivel is read as a file name, not an
    // option.
    const CommandRun run = convert({"-o", ".", "--", "-o.kivel"});
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(m_folder / "map.html"));
}

// out is compared as a prefix of standard output, so the Help case needs only the start of the
// long help text.
struct UsageCase : NamedCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
};

class ConvertCommandUsage : public testing::TestWithParam<UsageCase> { };

TEST_P(ConvertCommandUsage, AnswersAsExpected)
{
    const CommandRun run = convert(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    // Only as much of standard output as the case gives is compared; standard error must match
    // whole.
    EXPECT_EQ(run.out.substr(0, GetParam().out.size()), GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

// ShortHelp shows that -h with a file still answers with the usage alone and status 0.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertCommandUsage,
    testing::Values(UsageCase {"NoArguments", {}, 2, "", "tarnivo-convert: no export given\n" + kUsage},
        UsageCase {"OnlyAnOutputFolder", {"-o", "x"}, 2, "", "tarnivo-convert: no export given\n" + kUsage},
        UsageCase {"OutputFolderMissing", {"a.kivel", "-o"}, 2, "", "tarnivo-convert: -o needs a folder\n" + kUsage},
        UsageCase {"UnknownOption", {"--fast", "a.kivel"}, 2, "", "tarnivo-convert: unknown option --fast\n" + kUsage},
        UsageCase {"ExcludeFileMissing", {"a.kivel", "--exclude"}, 2, "",
            "tarnivo-convert: --exclude needs a file\n" + kUsage},
        UsageCase {"PlaceRuleMissing", {"a.kivel", "--one-per-ap", "--place"}, 2, "",
            "tarnivo-convert: --place needs power, strongest or snr\n" + kUsage},
        UsageCase {"UnknownPlaceRule", {"--one-per-ap", "--place", "best", "a.kivel"}, 2, "",
            "tarnivo-convert: --place needs power, strongest or snr, not best\n" + kUsage},
        UsageCase {"PlaceWithoutOnePerAp", {"--place", "power", "a.kivel"}, 2, "",
            "tarnivo-convert: --place places the one marker of --one-per-ap; give both\n" + kUsage},
        UsageCase {"LayersMissing", {"a.kivel", "--layers"}, 2, "",
            "tarnivo-convert: --layers needs wifi, bluetooth or cell, comma-separated\n" + kUsage},
        UsageCase {"UnknownLayer", {"--layers", "wifi,lora", "a.kivel"}, 2, "",
            "tarnivo-convert: --layers needs wifi, bluetooth or cell, comma-separated, not wifi,lora\n" + kUsage},
        UsageCase {"EmptyLayerInList", {"--layers", "wifi,,cell", "a.kivel"}, 2, "",
            "tarnivo-convert: --layers needs wifi, bluetooth or cell, comma-separated, not wifi,,cell\n" + kUsage},
        UsageCase {"Help", {"--help"}, 0, kUsage + "\nConverts logs of Wi-Fi scanners into a map page", ""},
        UsageCase {"ShortHelp", {"-h", "a.kivel"}, 0, kUsage, ""},
        UsageCase {"Version", {"--version"}, 0,
            "tarnivo-convert " + std::string(kVersionText) + "\nMakers of MAC prefixes: the IEEE's lists of " +
                std::string(kOuiTableDate) + "\n",
            ""}),
    CaseName());

// The help is read from the readers' table; the list here is written out,
// so that a format lost from the table is a failure, not a shorter help.
TEST(ConvertCommandHelp, ListsEveryFormatItReads)
{
    // The list is matched together with the sentence before it and the words after it, so a format
    // that is missing, added or moved fails the match.
    const CommandRun run = convert({"--help"});
    EXPECT_NE(run.out.find("document. A file's content, not its name, tells which of these it is:\n"
                           "  a NetStumbler .ns1 log\n"
                           "  a Kismet netxml\n"
                           "  a Kismet .kismet log\n"
                           "  a WiGLE CSV\n"
                           "  a wi-scan summary export\n"
                           "A file of any other kind"),
        std::string::npos)
        << run.out;
}

} // namespace
