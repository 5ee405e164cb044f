/*
 * Drives the .ns1 reader with logs that Ns1Writer builds from a fixed four-entry walk, and checks
 * the records, sightings and counts it hands back. readNs1 feeds the bytes in one piece to a
 * stream opened from ns1Format(). It turns each record and sighting callback into a line of text
 * in call order, so the tests compare plain strings. Parametrized suites cover the versions the
 * reader accepts and the ones it refuses. Other tests cut, corrupt, inflate or pad the bytes and
 * expect damage to be reported with the entry count and byte offset reached. The last test ties
 * the kept corpus and golden logs to what the writer produces now.
 */
#include "conversion/readers/ns1/Ns1Format.h"
#include "conversion/readers/LogReader.h"
#include "tests/support/CaseName.h"
#include "tests/support/Ns1Writer.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tarnivo;

namespace {

constexpr std::uint64_t kJune17 = Ns1Writer::filetime(1'087'442'842); // 2004-06-17T03:27:22Z

// A short walk: an encrypted network with a best position and a name in
// the system's code page, an ad-hoc cell whose best position is 0,0 but
// whose samples have fixes, one heard without any fix, and an open one.
std::vector<Ns1TestEntry> walk()
{
    Ns1TestEntry encrypted;
    encrypted.ssid = "caf\xE9 net";
    // The expected records read these flags as encrypted, and 0x0002 below as ad-hoc.
    encrypted.flags = 0x0011;
    encrypted.firstSeen = kJune17;
    // A best position other than 0,0 places the record there, and the expected record shows no
    // altitude even though the sample carries 30.
    encrypted.bestLatitude = 47.6097;
    encrypted.bestLongitude = -122.3331;
    // The second value is the signal that the sighting reports, -52 in the sighting test.
    encrypted.samples = {{kJune17, -52, -96, Ns1TestFix {47.6097, -122.3331, 30}}};
    encrypted.name = "ap-\xF6ne";

    Ns1TestEntry adHoc;
    adHoc.ssid = "party";
    adHoc.bssid = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
    adHoc.flags = 0x0002;
    adHoc.channel = 11;
    // Each 10'000'000 FILETIME step is one second, so the sightings report 1087442843 and
    // 1087442844. With a best position of 0,0, the record takes the place and the altitude 12.5 of
    // the second sample. The third sample has no fix and gives no sighting.
    adHoc.samples = {{kJune17 + 10'000'000, -80, -95, Ns1TestFix {-33.8688, 151.2093}},
        {kJune17 + 20'000'000, -60, -95, Ns1TestFix {-33.87, 151.21, 12.5}}, {kJune17 + 30'000'000, -40, -95, {}}};

    // This entry has neither a best position nor a fix, so it yields no record. It is the one
    // "access point without a fix" counted for versions 6 and up.
    Ns1TestEntry noFix;
    noFix.ssid = "nofix";
    noFix.bssid = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05};
    noFix.samples = {{kJune17, -70, -95, {}}};

    Ns1TestEntry open;
    // No flags are set, so the expected record reads open.
    open.ssid = "west";
    open.bssid = {0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    open.bestLatitude = 51.5;
    open.bestLongitude = -0.1278;
    return {encrypted, adHoc, noFix, open};
}

// Prints "-" for an absent value, so that absence differs from zero in the expected text.
std::string optionalText(const std::optional<int>& value) { return value ? std::to_string(*value) : "-"; }

// Place, tokens and every detail of a record on one line.
std::string recordText(const ApRecord& record)
{
    const ApDetails& d = record.details;
    // MacText ends with a space, so "| " follows it directly. The record's levels come from the
    // entry, not its samples: the ad-hoc record shows -52 although its samples heard -80, -60 and
    // -40.
    return record.Latitude + ' ' + record.Longitude + ' ' + record.Ssid + ' ' + record.MacText + "| " + d.networkName +
        " | " + d.mac + (d.adHoc ? " ad-hoc" : "") +
        (d.security == Security::Encrypted     ? " encrypted"
                : d.security == Security::Open ? " open"
                                               : " ?") +
        " ch " + optionalText(d.channel) + " sig " + optionalText(d.signalDbm) + " noise " + optionalText(d.noiseDbm) +
        " snr " + optionalText(d.snrDb) + " rate " + optionalText(d.dataRateKbps) + " first " + d.firstSeen + " alt " +
        (d.altitudeMeters ? std::to_string(*d.altitudeMeters) : "-") + " name " + d.scannerName;
}

// Holds everything one read produced: the final counts and the callbacks in the order they were
// made.
struct Read {
    LogReadCounts counts;
    std::vector<std::string> events; // "record ..." and "sighting ..." in the order handed
};

// Reads bytes with the .ns1 reader alone, from a buffer of exactly their
// size (so that the sanitizers see any read past the end).
Read readNs1(const std::string& bytes)
{
    Read read;
    // The record callback formats the whole record. The sighting callback formats the MAC, the
    // place, the signal (0 when absent) and the time in seconds ("-" when absent).
    const ReadTargets targets {[&](ApRecord& record) { read.events.push_back("record " + recordText(record)); },
        [&](const ApDetails& accessPoint, const Sighting& s) {
            read.events.push_back("sighting " + accessPoint.mac + ' ' + std::to_string(s.place.latitude) + ' ' +
                std::to_string(s.place.longitude) + ' ' + std::to_string(s.signalDbm.value_or(0)) + " at " +
                (s.time ? std::to_string(*s.time) : "-"));
        },
        {}};
    // std::string keeps a terminator past size(), which would hide a one-byte overread from the
    // sanitizers.
    const std::unique_ptr<char[]> exact(new char[bytes.size()]);
    bytes.copy(exact.get(), bytes.size());
    // The whole log goes in as one feed, then finish() returns the counts, including any failure
    // or damage text.
    const std::unique_ptr<LogStream> stream = ns1Format().open(targets, bytes.size());
    stream->feed(std::string_view(exact.get(), bytes.size()));
    read.counts = stream->finish();
    return read;
}

std::vector<std::string> recordsOf(const Read& read)
{
    std::vector<std::string> records;
    for (const std::string& event : read.events) {
        // An rfind starting at position 0 tests for a prefix.
        if (event.rfind("record ", 0) == 0)
            records.push_back(event.substr(7));
    }
    return records;
}

// version is written into the header, records holds the expected record lines, and withoutFix is
// how many entries are left out for lacking a fix.
struct VersionCase : NamedCase {
    std::uint32_t version;
    std::vector<std::string> records;
    std::size_t withoutFix;
};

// These are the expected records for version 6, reused for 8 and, with a rate, for 11 and 12. The
// noFix entry has no line here. The empty "first" and "name" fields belong to entries that set
// neither.
const char* const kRecordsV6[] = {
    "47.6097000 -122.3331000 caf\u00e9net 00:0d:88:8d:16:4f | caf\u00e9 net | 00:0d:88:8d:16:4f encrypted ch 6 sig -52 "
    "noise -96 snr 44 rate - first 2004-06-17T03:27:22Z alt - name ap-\u00f6ne",
    "-33.8700000 151.2100000 party 02:11:22:33:44:55 | party | 02:11:22:33:44:55 ad-hoc open ch 11 sig -52 noise -96 "
    "snr 44 rate - first  alt 12.500000 name ",
    "51.5000000 -0.1278000 west aa:bb:cc:dd:ee:ff | west | aa:bb:cc:dd:ee:ff open ch 6 sig -52 noise -96 snr 44 rate - "
    "first  alt - name ",
};

// Copies the version 6 lines and fills in the rate, so "rate -" becomes, for example, "rate
// 11000". Each line must contain "rate -".
std::vector<std::string> withRate(std::string rate)
{
    std::vector<std::string> records(std::begin(kRecordsV6), std::end(kRecordsV6));
    for (std::string& record : records)
        record.replace(record.find("rate -"), 6, "rate " + rate);
    return records;
}

class Ns1Versions : public testing::TestWithParam<VersionCase> { };

TEST_P(Ns1Versions, ReadsEveryEntryWithAFixAtItsBestPlace)
{
    const VersionCase& c = GetParam();
    const Read read = readNs1(Ns1Writer::file(c.version, walk()));
    EXPECT_EQ(recordsOf(read), c.records);
    EXPECT_EQ(read.counts.records, c.records.size());
    // lines counts the entries read. It is four for every accepted version, whether or not the
    // entries become records.
    EXPECT_EQ(read.counts.lines, 4u);
    // Exactly one left-out reason is expected, even for version 1, where all four entries fall
    // under it.
    ASSERT_EQ(read.counts.leftOut.size(), 1u);
    EXPECT_EQ(read.counts.leftOut[0].singular, "access point without a fix");
    EXPECT_EQ(read.counts.leftOut[0].count, c.withoutFix);
    EXPECT_EQ(read.counts.failure, "");
    EXPECT_EQ(read.counts.damage, "");
}

INSTANTIATE_TEST_SUITE_P(Versions, Ns1Versions,
    testing::Values(
        // Version 1 keeps no position: every entry is without a fix.
        VersionCase {"Version1", 1, {}, 4},
        VersionCase {"Version6", 6, {std::begin(kRecordsV6), std::end(kRecordsV6)}, 1},
        VersionCase {"Version8", 8, {std::begin(kRecordsV6), std::end(kRecordsV6)}, 1},
        VersionCase {"Version11", 11, withRate("11000"), 1}, VersionCase {"Version12", 12, withRate("11000"), 1}),
    CaseName());

struct RefusedVersionCase : NamedCase {
    std::uint32_t version;
};

class Ns1RefusedVersions : public testing::TestWithParam<RefusedVersionCase> { };

TEST_P(Ns1RefusedVersions, FailWithTheVersionNamedAndHandOnNothing)
{
    // The refused versions lie around and between the accepted ones, plus the largest 32-bit
    // value. Each must fail before any callback.
    const Read read = readNs1(Ns1Writer::file(GetParam().version, walk()));
    EXPECT_EQ(read.counts.failure,
        "a NetStumbler .ns1 log of version " + std::to_string(GetParam().version) +
            ", which Tarnivo cannot read (it reads versions 1, 6, 8, 11 and 12)");
    EXPECT_TRUE(read.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Versions, Ns1RefusedVersions,
    testing::Values(RefusedVersionCase {"Version0", 0}, RefusedVersionCase {"Version2", 2},
        RefusedVersionCase {"Version5", 5}, RefusedVersionCase {"Version7", 7}, RefusedVersionCase {"Version9", 9},
        RefusedVersionCase {"Version10", 10}, RefusedVersionCase {"Version13", 13},
        RefusedVersionCase {"VersionFourBillion", 0xFFFFFFFF}),
    CaseName());

TEST(Ns1Format, HandsEachSampleWithAFixAsASightingAfterItsRecord)
{
    std::vector<Ns1TestEntry> entries = walk();
    // With only the first two entries, the events are: a record, its one sighting, a record, then
    // two sightings. The third ad-hoc sample lacks a fix and is not handed on.
    entries.resize(2);
    const Read read = readNs1(Ns1Writer::file(12, entries));
    ASSERT_EQ(read.events.size(), 5u);
    EXPECT_EQ(read.events[1], "sighting 00:0d:88:8d:16:4f 47.609700 -122.333100 -52 at 1087442842");
    // Only the start is checked, since the version tests cover the full line.
    EXPECT_EQ(read.events[2].substr(0, 13), "record -33.87");
    EXPECT_EQ(read.events[3], "sighting 02:11:22:33:44:55 -33.868800 151.209300 -80 at 1087442843");
    EXPECT_EQ(read.events[4], "sighting 02:11:22:33:44:55 -33.870000 151.210000 -60 at 1087442844");
}

// A log cut at every byte, as a crash or a full disk leaves it: no read past
// the end, and every whole entry before the cut kept.
TEST(Ns1Format, KeepsTheWholeEntriesBeforeACutAtEveryByte)
{
    const std::vector<Ns1TestEntry> entries = walk();
    const std::string bytes = Ns1Writer::file(12, entries);
    // Where each entry ends, and how many records the entries up to it give.
    std::vector<std::size_t> ends;
    for (std::size_t count = 0; count <= entries.size(); ++count)
        ends.push_back(Ns1Writer::file(12, {entries.begin(), entries.begin() + count}, 4).size());
    // The noFix entry, the third, adds no record, so the count stays at 2 going from two to three
    // whole entries.
    const std::size_t recordsUpTo[] = {0, 1, 2, 2, 3};

    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const Read read = readNs1(bytes.substr(0, cut));
        // Below 12 bytes the header itself is incomplete, which is a failure rather than damage.
        if (cut < 12) {
            EXPECT_EQ(read.counts.failure, "a NetStumbler .ns1 log that ends inside its header");
            EXPECT_TRUE(read.events.empty());
            continue;
        }
        std::size_t whole = 0;
        // whole becomes the number of entries that lie wholly before the cut. For example, cut 12
        // gives whole 0 and "damaged after 0 of 4 access points (byte 12)".
        while (whole + 1 < ends.size() && ends[whole + 1] <= cut)
            ++whole;
        EXPECT_EQ(read.counts.records, recordsUpTo[whole]);
        EXPECT_EQ(read.counts.damage,
            "damaged after " + std::to_string(whole) + " of 4 access points (byte " + std::to_string(ends[whole]) +
                ")");
        EXPECT_EQ(read.counts.failure, "");
    }
    // The loop stops one byte short, so the uncut log is checked here and must show no damage.
    EXPECT_EQ(readNs1(bytes).counts.damage, "");
}

TEST(Ns1Format, UnknownLocationSourceEndsTheReadAsDamage)
{
    std::vector<Ns1TestEntry> entries = walk();
    // A location source of 7 in the ad-hoc entry's second sample stops the read at that entry's
    // start. The encrypted entry is kept, and the damage byte equals the size of a log holding
    // only that entry.
    entries[1].samples[1].locationSource = 7;
    const std::string bytes = Ns1Writer::file(12, entries);
    const Read read = readNs1(bytes);
    EXPECT_EQ(read.counts.records, 1u);
    EXPECT_EQ(read.counts.damage,
        "damaged after 1 of 4 access points (byte " + std::to_string(Ns1Writer::file(12, {entries[0]}).size()) + ")");
}

// Counts come from the file: none may make the reader allocate or loop
// beyond what the bytes hold.
TEST(Ns1Format, CountsTheBytesCannotHoldEndAsDamage)
{
    std::vector<Ns1TestEntry> entries = walk();
    entries.resize(1);
    // The header claims 0xFFFFFFFF entries but only one follows. The reader keeps that one and
    // reports damage where the bytes end.
    const Read moreEntries = readNs1(Ns1Writer::file(12, entries, 0xFFFFFFFF));
    EXPECT_EQ(moreEntries.counts.records, 1u);
    EXPECT_EQ(moreEntries.counts.damage,
        "damaged after 1 of 4294967295 access points (byte " + std::to_string(Ns1Writer::file(12, entries).size()) +
            ")");

    Ns1TestEntry entry;
    entry.ssid = "a";
    // One default sample, so that a sample count field exists to overwrite.
    entry.samples = {{}};
    std::string bytes = Ns1Writer::file(12, {entry});
    // The sample count sits after the name, the address, three levels, the
    // flags, the beacon interval, two times and the best position.
    bytes.replace(12 + 2 + 6 + 12 + 4 + 4 + 32, 4, "\xFF\xFF\xFF\xFF");
    const Read moreSamples = readNs1(bytes);
    EXPECT_EQ(moreSamples.counts.records, 0u);
    // The entry with an impossible sample count is not kept, so damage is reported at its start,
    // byte 12.
    EXPECT_EQ(moreSamples.counts.damage, "damaged after 0 of 1 access points (byte 12)");
}

TEST(Ns1Format, LeavesBytesAfterTheCountedEntriesAlone)
{
    // As a log mended by hand has them: its count lowered past a break.
    const std::string bytes = Ns1Writer::file(12, walk(), 2) + "\x05garbage";
    const Read read = readNs1(bytes);
    EXPECT_EQ(read.counts.records, 2u);
    EXPECT_EQ(read.counts.lines, 2u);
    EXPECT_EQ(read.counts.damage, "");
}

TEST(Ns1Format, ComesThroughTheOneDoorByItsSignature)
{
    std::vector<std::string> records;
    // readLog chooses the reader from the bytes alone. Version 11 yields the same three places as
    // the version tests.
    const LogReadCounts counts = readLog(Ns1Writer::file(11, walk()),
        [&](ApRecord& record) { records.push_back(record.Latitude + ' ' + record.Longitude); });
    EXPECT_EQ(records,
        (std::vector<std::string> {"47.6097000 -122.3331000", "-33.8700000 151.2100000", "51.5000000 -0.1278000"}));
    EXPECT_EQ(counts.records, 3u);
}

// The logs kept in the tree, for the fuzzer's seeds and the comparison
// of the Linux and Windows programs, are this writer's; with
// TARNIVO_UPDATE_GOLDEN=1 they are written anew.
TEST(Ns1Format, KeptLogsAreTheWritersOwn)
{
    std::vector<std::pair<std::string, std::string>> logs;
    // One corpus log per accepted version.
    for (const std::uint32_t version : {1, 6, 8, 11, 12})
        logs.emplace_back(
            "../../fuzz/corpus/version" + std::to_string(version) + "_walk.ns1", Ns1Writer::file(version, walk()));
    const std::string whole = Ns1Writer::file(12, walk());
    // A version 12 log with its last 150 bytes dropped.
    logs.emplace_back("../../fuzz/corpus/cut_inside_a_sample.ns1", whole.substr(0, whole.size() - 150));
    logs.emplace_back("ns1_version12_walk.ns1", whole);
    for (const auto& [name, bytes] : logs) {
        const char* update = std::getenv("TARNIVO_UPDATE_GOLDEN");
        // Logs are rewritten only when the variable is exactly "1". The comparison then runs
        // against the file just written.
        if (update && std::string(update) == "1")
            writeTestFile(testDataPath(name), bytes);
        EXPECT_EQ(readTestFile(testDataPath(name)), bytes) << name;
    }
}

} // namespace
