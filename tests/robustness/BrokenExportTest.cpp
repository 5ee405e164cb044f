#include "conversion/builders/default/MapPageBuilder.h"
#include "tests/checks/OutputInvariants.h"
#include "tests/support/CaseName.h"
#include "tests/support/ConvertCommandRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include "tests/support/KeptText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace tarnivo;

// Truncated, mixed-encoded, oversized and unreadable exports, as
// tarnivo-convert answers them: every line is taken or reported as skipped,
// the files written hold whatever came in, and a file that cannot be read,
// or gives no access point, is named while nothing is written. Reader cases of single
// lines (numbers such as "N 1e999", line ends) are in ExportReaderTest.

namespace {

using namespace std::string_literals;

constexpr const char* kSite = "https://maps.example.net";
constexpr const char* kNotARecord = "not a record: does not begin with a latitude";

const std::string kHeader =
    "# $Creator: Network Stumbler Version 0.4.0\r\n"
    "# $Format: wi-scan summary with extensions\r\n"
    "# Latitude\tLongitude\t( SSID )\tType\t( BSSID )\tTime (GMT)\t[ SNR Sig Noise ]\r\n"
    "# $DateGMT: 2004-06-05\r\n";

std::string record(const std::string& ssid, const std::string& mac = "0f:06:25:77:0d:1f")
{
    return "N 47.7111183\tW 91.0121750\t( " + ssid + " )\tBSS\t( " + mac + " )\t01:22:09 (GMT)\t[ 24 73 49 ]\r\n";
}

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Bytes of every value, from a fixed seed, with no line end among them.
std::string binaryGarbage(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state >> 24);
        if (byte == '\r' || byte == '\n')
            byte = '\0';
    }
    bytes[0] = '\xff';
    return bytes;
}

// Text as UTF-16 with its byte order mark; the text is ASCII or Latin-1
// written as UTF-8, enough for these cases.
std::string asUtf16(const std::string& utf8, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned unit = static_cast<unsigned char>(utf8[i]);
        if (unit >= 0xC0) {
            unit = ((unit & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        }
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

struct BrokenExport : NamedCase {
    // Made when the case runs, so that large exports live only as long.
    std::function<std::string()> bytes;
    std::size_t taken;
    std::vector<std::string> skipped; // "LINE: skipped: REASON", after the file's name
    std::string refusal = {}; // after the file's name, for a file refused as a whole
};

std::vector<BrokenExport> brokenExports()
{
    return {
        {"EmptyFile", [] { return ""s; }, 0, {}, "empty"},
        {"OnlySpaces", [] { return "        "s; }, 0, {}},
        {"OnlyAHeader", [] { return kHeader; }, 0, {}},
        {"BinaryGarbageIsRefused", [] { return binaryGarbage(64 * 1024); }, 0, {},
            "not a log Tarnivo can read: binary data (expected a NetStumbler .ns1 log, a Kismet netxml, a Kismet "
            ".kismet "
            "log, a WiGLE CSV or a wi-scan summary export)"},
        {"BinaryGarbageAfterARecord", [] { return kHeader + record("cafe") + binaryGarbage(4096); }, 1,
            {"6: skipped: "s + kNotARecord}},
        {"NulBytes", [] { return record("nul\0inside"s) + "\0\0\0\0\r\n"s + record("mac", "0f:\0:25"s); }, 2,
            {"2: skipped: "s + kNotARecord}},
        // The line's bulk is in a field that is not read: a 50 MB SSID would
        // make a page seven times as large, as its name stands in six places.
        {"FiftyMegabyteLine",
            [] {
                return "S 33.8688200\tE 151.2092900\t( cafe )\tBSS\t( 00:30:bb:1d:6d:13 )\t" +
                    repeated("01:22:09 (GMT)\t[ 24 73 49 ]\t# (  ) ", 50'000'000 / 32);
            },
            1, {}},
        {"VeryLongSsids",
            [] {
                return record(repeated("plain", 2000)) + record(repeated("<\"&\\' ", 2000)) +
                    record(repeated("\u00e9\u65e5\U0001F4F6", 2000));
            },
            3, {}},
        {"TenThousandFields",
            [] {
                return "N 47.7111183\tW 91.0121750\t( wide )\tBSS\t( 0f:06:25:77:0d:1f )" + repeated("\tmore", 9'995) +
                    "\r\n" + repeated("x\t", 10'000) + "\r\n" + "N 1\tE 1\t" + repeated("y\t", 9'998) + "\r\n";
            },
            1, {"2: skipped: "s + kNotARecord, "3: skipped: SSID is not written as ( name )"}},
        {"Utf8WithByteOrderMark", [] { return "\xEF\xBB\xBF" + record("first line") + record("second"); }, 2, {}},
        {"Utf16LittleEndian",
            [] { return asUtf16(kHeader + record("Caf\u00e9") + "garbage\r\n" + record("b"), false); }, 2,
            {"6: skipped: "s + kNotARecord}},
        {"Utf16BigEndian", [] { return asUtf16(record("M\u00fcnchen"), true); }, 1, {}},
        // Findings of the fuzzer, kept as fixtures.
        {"CrLineEndsToTheLast", [] { return readTestFile(testDataPath("cr_line_ends_to_the_last.kivel")); }, 2, {}},
    };
}

std::string counted(std::size_t count, const std::string& singular, const std::string& plural)
{
    return std::to_string(count) + ' ' + (count == 1 ? singular : plural);
}

// The text of a written file, less the one line end that the writer adds.
std::string writtenText(const std::filesystem::path& path)
{
    std::string text = readTestFile(path.string());
    EXPECT_EQ(text.substr(text.size() - std::min<std::size_t>(2, text.size())), "\r\n") << path;
    text.resize(text.size() - std::min<std::size_t>(2, text.size()));
    return text;
}

class BrokenExportConversion : public testing::TestWithParam<BrokenExport> { };

TEST_P(BrokenExportConversion, EveryLineIsTakenOrReported)
{
    const BrokenExport& broken = GetParam();
    const std::filesystem::path folder = scratchFolder();
    const std::string file = (folder / "broken.kivel").string();
    std::vector<ApRecord> records;
    {
        const std::string bytes = broken.bytes();
        writeTestFile(file, bytes);
        records = recordsOfExport(bytes);
    }

    const CommandRun run = convert({file, "-o", folder.string()});
    std::string skipped;
    for (const std::string& line : broken.skipped)
        skipped += file + ":" + line + "\n";
    if (!broken.refusal.empty())
        skipped += file + ": " + broken.refusal + "\n";
    else if (broken.taken == 0)
        skipped += file + ": no access points found\n";
    // Without an access point nothing is written: an empty map would
    // replace the one there.
    if (broken.taken == 0) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, skipped + "tarnivo-convert: no access points in what was given: nothing written\n");
        EXPECT_FALSE(std::filesystem::exists(folder / "map.html"));
        EXPECT_FALSE(std::filesystem::exists(folder / "GoogleEarth.kml"));
        return;
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
        "Converted 1 file: " + counted(broken.taken, "access point", "access points") + " taken, " +
            counted(broken.skipped.size(), "line", "lines") + " skipped. Wrote " + (folder / "map.html").string() +
            " and " + (folder / "GoogleEarth.kml").string() + "\n");
    EXPECT_EQ(run.err, skipped);

    ASSERT_EQ(records.size(), broken.taken);
    for (const std::string& fault : mapPageFaults(writtenText(folder / "map.html"), pageHeadFor(kSite), records))
        ADD_FAILURE() << "map.html: " << fault;
    for (const std::string& fault : earthDocumentFaults(writtenText(folder / "GoogleEarth.kml"), records))
        ADD_FAILURE() << "GoogleEarth.kml: " << fault;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenExportConversion, testing::ValuesIn(brokenExports()), CaseName());

TEST(BrokenExport, Utf16TextReadsAsItsCharacters)
{
    const std::filesystem::path folder = scratchFolder();
    const std::string file = (folder / "unicode.kivel").string();
    writeTestFile(file, asUtf16(kHeader + record("Caf\u00e9"), false));
    ASSERT_EQ(convert({file, "-o", folder.string()}).status, 0);
    EXPECT_NE(readTestFile((folder / "GoogleEarth.kml").string()).find("<name>SSID:Caf\u00e9| MAC: 0f:06:25:77:0d:1f "),
        std::string::npos);
}

// Files that cannot be read, even by root.
struct UnreadableExport : NamedCase {
    // Makes the path to give in folder; returns it.
    std::function<std::string(const std::filesystem::path& folder)> make;
    const char* reason;
};

std::vector<UnreadableExport> unreadableExports()
{
    return {
        {"DanglingSymbolicLink",
            [](const std::filesystem::path& folder) {
                std::filesystem::create_symlink(folder / "moved-away.kivel", folder / "link.kivel");
                return (folder / "link.kivel").string();
            },
            "No such file or directory"},
        {"GoneAfterListing",
            [](const std::filesystem::path& folder) {
                std::filesystem::create_directory(folder / "listed");
                writeTestFile((folder / "listed" / "walk.kivel").string(), record("a"));
                const std::filesystem::path listed = std::filesystem::directory_iterator(folder / "listed")->path();
                std::filesystem::remove(listed);
                return listed.string();
            },
            "No such file or directory"},
        {"PathThroughAFile",
            [](const std::filesystem::path& folder) {
                writeTestFile((folder / "walk.kivel").string(), record("a"));
                return (folder / "walk.kivel" / "inner.kivel").string();
            },
            "Not a directory"},
        {"SymbolicLinkLoop",
            [](const std::filesystem::path& folder) {
                std::filesystem::create_symlink(folder / "b.kivel", folder / "a.kivel");
                std::filesystem::create_symlink(folder / "a.kivel", folder / "b.kivel");
                return (folder / "a.kivel").string();
            },
            "Too many levels of symbolic links"},
        // Opens, then fails on the first read.
        {"ReadFailsAfterOpening", [](const std::filesystem::path&) { return "/proc/self/mem"s; }, "Input/output error"},
    };
}

class UnreadableExportConversion : public testing::TestWithParam<UnreadableExport> { };

TEST_P(UnreadableExportConversion, IsNamedWithTheReasonAndNothingIsWritten)
{
    const std::filesystem::path folder = scratchFolder();
    const std::filesystem::path output = folder / "output";
    std::filesystem::create_directory(output);
    writeTestFile((output / "map.html").string(), "the earlier page");
    const std::string path = GetParam().make(folder);
    writeTestFile((folder / "good.kivel").string(), record("good"));

    const CommandRun run = convert({(folder / "good.kivel").string(), path, "-o", output.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnivo-convert: cannot read " + path + ": " + GetParam().reason + "\n");
    EXPECT_EQ(readTestFile((output / "map.html").string()), "the earlier page");
    EXPECT_FALSE(std::filesystem::exists(output / "GoogleEarth.kml"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableExportConversion, testing::ValuesIn(unreadableExports()), CaseName());

} // namespace
