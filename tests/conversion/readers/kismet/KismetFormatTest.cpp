// Kismet's .kismet logs, generated for each schema version from their
// layout: the right access points at the right places, the user's file
// left exactly as it was, and damaged or foreign databases refused or read
// as far as they are whole.

#include "conversion/readers/LogReader.h"

#include "conversion/model/CoordinateText.h"
#include "tests/support/CaseName.h"
#include "tests/support/KismetSampleLog.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tarnivo;

namespace {

namespace fs = std::filesystem;

// What a read handed on, in order, and its counts.
struct KismetRead {
    // One line per record in the order handed on: latitude, longitude, Ssid and MacText, then
    // after "| " the network name, security, channel, signal and the two seen times, with "-"
    // written where the channel or signal is absent.
    std::vector<std::string> records;
    std::vector<std::string> sightings;
    LogReadCounts counts;
};

// Builds the targets that write each handed record and sighting into read as text, leaving the
// third member empty. Both lambdas hold read by reference, so it must outlive every read made with
// the returned targets.
ReadTargets targetsInto(KismetRead& read)
{
    return {[&read](ApRecord& record) {
                const ApDetails& d = record.details;
                // Security goes out as its enumerator's integer, which is why the expected lines
                // say "security 6" or "security 1" rather than a name.
                read.records.push_back(record.Latitude + ' ' + record.Longitude + ' ' + record.Ssid + ' ' +
                    record.MacText + "| " + d.networkName + " | security " +
                    std::to_string(static_cast<int>(d.security)) + " ch " +
                    (d.channel ? std::to_string(*d.channel) : "-") + " sig " +
                    (d.signalDbm ? std::to_string(*d.signalDbm) : "-") + ' ' + d.firstSeen + ' ' + d.lastSeen);
            },
        [&read](const ApDetails& accessPoint, const Sighting& sighting) {
            // Sighting coordinates pass through placedCoordinateText, which the expected lines
            // show at seven decimals: 51.5 gives "51.5000000". A sighting without a signal or time
            // shows "-" in that place.
            read.sightings.push_back(accessPoint.mac + ' ' + placedCoordinateText(sighting.place.latitude) + ' ' +
                placedCoordinateText(sighting.place.longitude) + ' ' +
                (sighting.signalDbm ? std::to_string(*sighting.signalDbm) : "-") + ' ' +
                (sighting.time ? std::to_string(*sighting.time) : "-"));
        },
        {}};
}

// Reads from disk through readLogFile, which fills read.counts in place. A returned Failure fails
// the test with its reason, yet the read is still returned so the caller can check what was handed
// on before it.
KismetRead readFile(const fs::path& path)
{
    KismetRead read;
    const Failure failure = readLogFile(path.string(), targetsInto(read), read.counts);
    EXPECT_FALSE(failure) << failure.reason;
    return read;
}

// Reads bytes held in memory under a file name, "drive.kismet" unless given. A refused log shows
// here only in counts.failure, so tests that expect refusal read through this rather than
// readFile.
KismetRead readBytes(std::string bytes, const std::string& fileName = "drive.kismet")
{
    KismetRead read;
    read.counts = readLog(std::move(bytes), targetsInto(read), fileName);
    return read;
}

// Joins each left-out kind as "count noun; " in the order counts.leftOut holds them, with the
// singular only for a count of exactly 1: a Wi-Fi client and four access points give "1 Wi-Fi
// client; 4 Wi-Fi access points; ".
std::string leftOutText(const LogReadCounts& counts)
{
    std::string text;
    for (const LeftOutCount& kind : counts.leftOut)
        text += std::to_string(kind.count) + ' ' + (kind.count == 1 ? kind.singular : kind.plural) + "; ";
    return text;
}

// What every sample version must give, in this order. Each place is the mean of that access
// point's sightings below: (51.50000 + 51.50002 + 51.50001) / 3 = 51.50001 for the first,
// (-33.8688 + -33.8690) / 2 = -33.8689 for the second. The second has no network name, and its
// Ssid reads "nullid".
const std::vector<std::string> kSampleRecords = {
    "51.5000100 -0.1200100 CaféduParc 00:11:22:33:44:01 | Café du Parc | security 6 ch 6 sig -50 "
    "2023-11-14T22:13:20Z 2023-11-14T22:23:20Z",
    "-33.8689000 151.2094000 nullid 00:11:22:33:44:02 |  | security 5 ch 6 sig -70 2023-11-14T22:13:20Z "
    "2023-11-14T22:23:20Z",
    "40.7000000 -74.0100000 FreeWiFi 00:11:22:33:44:03 | Free Wi-Fi | security 1 ch 6 sig -65 "
    "2023-11-14T22:13:20Z 2023-11-14T22:23:20Z",
};

// Every packet of the three access points in logged order: three, two and two, seven in all. The
// third carries no signal and shows "-".
const std::vector<std::string> kSampleSightings = {
    "00:11:22:33:44:01 51.5000000 -0.1200000 -50 1700000010",
    "00:11:22:33:44:01 51.5000200 -0.1200200 -50 1700000020",
    "00:11:22:33:44:01 51.5000100 -0.1200100 - 1700000030",
    "00:11:22:33:44:02 -33.8688000 151.2093000 -70 1700000050",
    "00:11:22:33:44:02 -33.8690000 151.2095000 -70 1700000060",
    "00:11:22:33:44:03 40.7000000 -74.0100000 -65 1700000070",
    "00:11:22:33:44:03 40.7000000 -74.0100000 -66 1700000080",
};

// version picks the schema kismetSampleLog lays out; leftOut is the leftOutText expected of that
// version.
struct VersionCase : NamedCase {
    int version;
    std::string leftOut;
};

class KismetVersions : public testing::TestWithParam<VersionCase> { };

TEST_P(KismetVersions, PlacesEachAccessPointFromItsPacketsAndLeavesTheFileAsItWas)
{
    const fs::path folder = scratchFolder();
    const fs::path log = folder / "Kismet-20231114-22-13-20-1.kismet";
    writeTestFile(log.string(), kismetTestLogBytes(kismetSampleLog(GetParam().version)));
    // Kept to prove afterwards that reading changed neither the log's bytes nor its folder, where
    // a journal or copy left beside the log would show as a second entry.
    const std::string before = readTestFile(log.string());

    const KismetRead read = readFile(log);
    EXPECT_EQ(read.counts.failure, "");
    EXPECT_EQ(read.counts.damage, "");
    EXPECT_EQ(read.records, kSampleRecords);
    // counts.records must agree with how many records were handed on.
    EXPECT_EQ(read.counts.records, kSampleRecords.size());
    EXPECT_EQ(read.sightings, kSampleSightings);
    EXPECT_EQ(leftOutText(read.counts), GetParam().leftOut);

    EXPECT_EQ(readTestFile(log.string()), before);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {log.filename().string()});
    // Held in memory, as standard input gives it, it reads alike.
    const KismetRead inMemory = readBytes(before);
    // Compared with the file's read rather than the constants, so any difference between reading a
    // path and reading memory shows directly.
    EXPECT_EQ(inMemory.records, read.records);
    EXPECT_EQ(inMemory.sightings, read.sightings);
}

// Every version gives the same records and sightings; only version 10 logs a Bluetooth device,
// which these targets, leaving layers as they default, count as left out.
INSTANTIATE_TEST_SUITE_P(Kismet, KismetVersions,
    testing::Values(VersionCase {"Version4", 4, "1 Wi-Fi client; 1 access point without a fix; "},
        VersionCase {"Version5", 5, "1 Wi-Fi client; 1 access point without a fix; "},
        VersionCase {"Version8", 8, "1 Wi-Fi client; 1 access point without a fix; "},
        VersionCase {"Version9", 9, "1 Wi-Fi client; 1 access point without a fix; "},
        VersionCase {"Version10", 10, "1 Wi-Fi client; 1 Bluetooth device; 1 access point without a fix; "}),
    CaseName());

// With only a record taker and no sighting target, the same access points must come in the same
// order at the same places.
TEST(KismetLog, WithoutSightingsWantedHandsTheSameRecords)
{
    KismetRead read;
    read.counts = readLog(kismetTestLogBytes(kismetSampleLog(10)), [&read](ApRecord& record) {
        read.records.push_back(record.Latitude + ' ' + record.Longitude + ' ' + record.details.mac);
    });
    EXPECT_EQ(read.records,
        (std::vector<std::string> {"51.5000100 -0.1200100 00:11:22:33:44:01",
            "-33.8689000 151.2094000 00:11:22:33:44:02", "40.7000000 -74.0100000 00:11:22:33:44:03"}));
}

// An access point heard for hours (a log of a scanner parked beside it) is
// placed alike with sightings wanted or not, and all its sightings come
// after its record.
TEST(KismetLog, PlacesAnAccessPointHeardForHoursAlike)
{
    KismetTestLog log = kismetSampleLog(9);
    // 70,000 more packets for the open access point, latitudes cycling over seven steps of 1e-5,
    // longitudes over five and signals over twenty, so its place moves off the sample's 40.7,
    // -74.01 and the read runs long.
    for (int i = 0; i < 70'000; ++i)
        log.packets.push_back({1'700'001'000 + i, "IEEE802.11", kKismetOpenMac, 40.7 + (i % 7) * 1e-5,
            -74.01 - (i % 5) * 1e-5, -60 - i % 20});
    const std::string bytes = kismetTestLogBytes(log);
    std::vector<std::string> withoutSightings;
    readLog(bytes, [&withoutSightings](ApRecord& record) {
        withoutSightings.push_back(record.Latitude + ' ' + record.Longitude);
    });
    const KismetRead read = readBytes(bytes);
    ASSERT_EQ(read.records.size(), 3u);
    // Cutting the record before " FreeWiFi" leaves its latitude and longitude, which must match
    // the read without sightings.
    EXPECT_EQ(read.records[2].substr(0, read.records[2].find(" FreeWiFi")), withoutSightings[2]);
    // Shows the added packets did move the place, so the equality above compares something the
    // packets changed.
    EXPECT_NE(withoutSightings[2], "40.7000000 -74.0100000");
    // The seven sample sightings and the 70,000 added ones: 70,007, written as 5 + 70,002.
    EXPECT_EQ(read.sightings.size(), 5u + 70'002u);
    // The first 17 characters of a sighting are its MAC, so the open access point, whose record
    // comes last, also owns the last sighting.
    EXPECT_EQ(read.sightings.back().substr(0, 17), kKismetOpenMac);
}

// A long log tells how far it has read, through both passes over its
// packets, and stops where the one waiting gives up, leaving the log and
// its folder as they were.
TEST(KismetLog, TellsHowFarItHasReadAndStopsWhenGivenUp)
{
    KismetTestLog log = kismetSampleLog(9);
    // 20,000 added packets make the read long enough to report progress many times; at least eight
    // reports are demanded below.
    for (int i = 0; i < 20'000; ++i)
        log.packets.push_back({1'700'001'000 + i, "IEEE802.11", kKismetOpenMac, 40.7, -74.01, -60});
    const fs::path folder = scratchFolder();
    const fs::path path = folder / "long.kismet";
    writeTestFile(path.string(), kismetTestLogBytes(log));
    const std::string before = readTestFile(path.string());

    KismetRead read;
    ReadTargets targets = targetsInto(read);
    std::vector<std::pair<std::size_t, std::size_t>> heard;
    targets.progress = [&heard](std::size_t done, std::size_t total) { heard.emplace_back(done, total); };
    EXPECT_FALSE(readLogFile(path.string(), targets, read.counts));
    ASSERT_GE(heard.size(), 8u);
    // Across both passes the total stays fixed, done never passes it and rises with every report,
    // so the passes share one count rather than each starting again from zero.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].second, heard.front().second);
        EXPECT_LE(heard[i].first, heard[i].second);
        if (i > 0)
            EXPECT_GT(heard[i].first, heard[i - 1].first);
    }
    // The last report must lie past nine tenths, in integer arithmetic: with a total of 1,000,
    // done must exceed 900.
    EXPECT_GT(heard.back().first, heard.back().second * 9 / 10);

    // A type of its own, so that only the throw from this progress taker can satisfy the
    // EXPECT_THROW.
    struct GivenUp { };
    targets.progress = [](std::size_t, std::size_t) { throw GivenUp(); };
    // The exception must leave readLogFile as thrown, and the log and its folder must stay as they
    // were, with nothing left beside them.
    EXPECT_THROW(readLogFile(path.string(), targets, read.counts), GivenUp);
    EXPECT_EQ(readTestFile(path.string()), before);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"long.kismet"});
}

// Packets come as they were heard, the access points' mixed: each access
// point is still placed from all its packets and handed before the first
// of its sightings, which keep the order logged; or, where the taker keeps
// every sighting anyway, right before all of its own.
TEST(KismetLog, HandsMixedPacketsAfterTheirAccessPoint)
{
    KismetTestLog log = kismetSampleLog(9);
    // The three access points and a client interleaved by time; the client's packet belongs to no
    // access point and so never shows in the events below.
    log.packets = {{1'700'000'010, "IEEE802.11", kKismetCafeMac, 51.5, -0.12, -50},
        {1'700'000'011, "IEEE802.11", kKismetOpenMac, 40.7, -74.01, -65},
        {1'700'000'012, "IEEE802.11", kKismetClientMac, 51.6, -0.2, -40},
        {1'700'000'020, "IEEE802.11", kKismetCafeMac, 51.50002, -0.12002, -50},
        {1'700'000'021, "IEEE802.11", kKismetHiddenMac, -33.8688, 151.2093, -70},
        {1'700'000'022, "IEEE802.11", kKismetOpenMac, 40.7, -74.01, -66},
        {1'700'000'030, "IEEE802.11", kKismetCafeMac, 51.50001, -0.12001, 0},
        {1'700'000'031, "IEEE802.11", kKismetHiddenMac, -33.869, 151.2095, -70}};
    const std::string bytes = kismetTestLogBytes(log);
    // Runs one read with sightingsKept set as given and logs records and sightings as events in
    // the order they arrive.
    const auto eventsOfRead = [&bytes](bool sightingsKept) {
        std::vector<std::string> events;
        ReadTargets targets {[&events](ApRecord& record) {
                                 events.push_back(
                                     "record " + record.Latitude + ' ' + record.Longitude + ' ' + record.details.mac);
                             },
            [&events](const ApDetails& accessPoint, const Sighting& sighting) {
                events.push_back(accessPoint.mac + " at " + std::to_string(sighting.time.value_or(0)));
            },
            {}};
        targets.sightingsKept = sightingsKept;
        readLog(bytes, targets);
        return events;
    };

    // Without kept sightings each record comes just before its access point's first packet, and
    // sightings follow logged time; yet the café record already sits at 51.5000100, the mean of
    // all three of its packets, two of which come after it.
    EXPECT_EQ(eventsOfRead(false),
        (std::vector<std::string> {"record 51.5000100 -0.1200100 00:11:22:33:44:01", "00:11:22:33:44:01 at 1700000010",
            "record 40.7000000 -74.0100000 00:11:22:33:44:03", "00:11:22:33:44:03 at 1700000011",
            "00:11:22:33:44:01 at 1700000020", "record -33.8689000 151.2094000 00:11:22:33:44:02",
            "00:11:22:33:44:02 at 1700000021", "00:11:22:33:44:03 at 1700000022", "00:11:22:33:44:01 at 1700000030",
            "00:11:22:33:44:02 at 1700000031"}));
    // With sightings kept the records come in access point order, each followed by all of its own
    // sightings in their logged order.
    EXPECT_EQ(eventsOfRead(true),
        (std::vector<std::string> {"record 51.5000100 -0.1200100 00:11:22:33:44:01", "00:11:22:33:44:01 at 1700000010",
            "00:11:22:33:44:01 at 1700000020", "00:11:22:33:44:01 at 1700000030",
            "record -33.8689000 151.2094000 00:11:22:33:44:02", "00:11:22:33:44:02 at 1700000021",
            "00:11:22:33:44:02 at 1700000031", "record 40.7000000 -74.0100000 00:11:22:33:44:03",
            "00:11:22:33:44:03 at 1700000011", "00:11:22:33:44:03 at 1700000022"}));
}

// Asked for, a Bluetooth device is a record of its own layer, placed from
// its scan reports, apart from the access point of the same address.
TEST(KismetLog, ReadsBluetoothDevicesIntoTheirLayerWhenAskedFor)
{
    std::vector<std::string> records;
    ReadTargets targets {[&records](ApRecord& record) {
                             records.push_back(std::string(layerName(record.layer)) + ' ' + record.Latitude + ' ' +
                                 record.Longitude + ' ' + record.details.mac + ' ' + record.details.networkName +
                                 " sig " + std::to_string(record.details.signalDbm.value_or(0)));
                         },
        {}, {}, LayerSet::wifiOnly().with(Layer::Bluetooth)};
    LogReadCounts counts = readLog(kismetTestLogBytes(kismetSampleLog(10)), targets);
    EXPECT_EQ(records,
        (std::vector<std::string> {"wifi 51.5000100 -0.1200100 00:11:22:33:44:01 Café du Parc sig -50",
            "wifi -33.8689000 151.2094000 00:11:22:33:44:02  sig -70",
            "wifi 40.7000000 -74.0100000 00:11:22:33:44:03 Free Wi-Fi sig -65",
            "bluetooth 10.0000000 10.0000000 00:11:22:33:44:01 Pixel Buds sig -25"}));
    EXPECT_EQ(leftOutText(counts), "1 Wi-Fi client; 1 access point without a fix; ");

    records.clear();
    // named returns an optional, dereferenced here because "bluetooth" is a name the test relies
    // on being known.
    targets.layers = *LayerSet::named("bluetooth");
    counts = readLog(kismetTestLogBytes(kismetSampleLog(10)), targets);
    EXPECT_EQ(
        records, (std::vector<std::string> {"bluetooth 10.0000000 10.0000000 00:11:22:33:44:01 Pixel Buds sig -25"}));
    // With Wi-Fi not asked for, the three placed access points and the one without a fix all count
    // as "4 Wi-Fi access points", and the kind for want of a fix no longer shows.
    EXPECT_EQ(leftOutText(counts), "1 Wi-Fi client; 4 Wi-Fi access points; ");
}

// The GPS snapshots are the drive's track: handed before any record, in
// time order, those without a fix left out, in each version's coordinates.
TEST(KismetLog, HandsItsGpsTrackBeforeItsRecords)
{
    for (const int version : {4, 10}) {
        SCOPED_TRACE(version);
        KismetTestLog log = kismetSampleLog(version);
        // Out of time order, with the last point at 0, 0, which is expected to be left out as
        // having no fix.
        log.track = {
            {1'700'000'020, "", "", 51.5, -0.12}, {1'700'000'010, "", "", 51.4, -0.11}, {1'700'000'030, "", "", 0, 0}};
        std::vector<std::string> handed;
        // The fifth member takes the track; records are pushed only to mark where they fall among
        // the handed items.
        const ReadTargets targets {[&handed](ApRecord&) { handed.push_back("record"); }, {}, {}, LayerSet::wifiOnly(),
            [&handed](const Sighting& point) {
                handed.push_back(placedCoordinateText(point.place.latitude) + ' ' +
                    placedCoordinateText(point.place.longitude) + ' ' + std::to_string(point.time.value_or(0)));
            }};
        EXPECT_EQ(readLog(kismetTestLogBytes(log), targets).failure, "");
        ASSERT_GT(handed.size(), 2u);
        // The two fixed points come sorted by time, ahead of the first record.
        EXPECT_EQ(std::vector<std::string>(handed.begin(), handed.begin() + 3),
            (std::vector<std::string> {
                "51.4000000 -0.1100000 1700000010", "51.5000000 -0.1200000 1700000020", "record"}));
        // Everything after the first two is a record, so the 0, 0 point was handed nowhere.
        EXPECT_EQ(std::count(handed.begin(), handed.end(), "record"), static_cast<long>(handed.size()) - 2);
    }
}

TEST(KismetLog, OfNoWiFiSaysWhatItHoldsAndGivesNothing)
{
    // A bare version 4 log holding nothing but three RTLAMR devices: read without failure, no
    // record, the devices counted under the kind's plural.
    KismetTestLog log;
    log.version = 4;
    for (const char* meter : {"00:00:00:00:1A:01", "00:00:00:00:1A:02", "00:00:00:00:1A:03"})
        log.devices.push_back({"RTLAMR", meter, "AMR Meter", 1'556'000'000, 1'556'000'100, 0, "{}"});
    const KismetRead read = readBytes(kismetTestLogBytes(log));
    EXPECT_EQ(read.counts.failure, "");
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(read.counts.records, 0u);
    EXPECT_EQ(leftOutText(read.counts), "3 RTLAMR devices; ");
}

// A Kismet log whose access point record is broken in every way a hostile
// file may break it still gives the access point, without its details.
TEST(KismetLog, ReadsAnAccessPointWhoseRecordIsNoJson)
{
    KismetTestLog log = kismetSampleLog(10);
    // Five thousand open brackets; the next device's JSON gives dot11.device a number, and the
    // last begins with two raw bytes before a brace.
    log.devices[0].json = std::string(5000, '[');
    log.devices[1].json = "{\"dot11.device\": 7}";
    log.devices[2].json = std::string("\xFF\xFE{", 3);
    const KismetRead read = readBytes(kismetTestLogBytes(log));
    EXPECT_EQ(read.counts.failure, "");
    ASSERT_EQ(read.records.size(), 3u);
    // The first 62 characters cover the place, Ssid, MAC, an empty network name and security 0:
    // the place and MAC survive, the details do not.
    EXPECT_EQ(read.records[0].substr(0, 62), "51.5000100 -0.1200100 nullid 00:11:22:33:44:01 |  | security 0");
}

#ifndef _WIN32
// Kismet killed in the middle of a write: its log with a hot journal
// beside it, made by a writer that dies before it commits.
void crashMidTransaction(const fs::path& log)
{
    // A child process does the write so that it can end by _exit, leaving the transaction
    // uncommitted while the test process carries on.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KismetTestDatabase database(log.string());
        // Rollback journal mode, so that the write leaves a journal file beside the log.
        database.run("PRAGMA journal_mode = DELETE");
        // A cache of two pages cannot hold the write, so changed pages must go to the log itself
        // before any commit.
        database.run("PRAGMA cache_size = 2");
        database.run("BEGIN");
        database.run("UPDATE devices SET type = 'Wi-Fi Client'");
        database.run("DELETE FROM packets");
        // Two hundred rows of 900 zero bytes each, far beyond the two-page cache, to force that
        // spill.
        for (int i = 0; i < 200; ++i)
            database.run("INSERT INTO packets (transmac, packet) VALUES ('00:11:22:33:44:01', zeroblob(900))");
        // _exit skips destructors, so the database is never closed and the journal stays hot.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
}

TEST(KismetLog, CrashedWithAJournalIsReadFromACopyAsBeforeTheWrite)
{
    const fs::path folder = scratchFolder();
    const fs::path log = folder / "crashed.kismet";
    KismetTestLog sample = kismetSampleLog(8);
    sample.pageBytes = 4096;
    writeTestFile(log.string(), kismetTestLogBytes(sample));
    crashMidTransaction(log);
    const fs::path journal = folder / "crashed.kismet-journal";
    ASSERT_TRUE(fs::exists(journal)) << "no hot journal made";
    const std::string logBefore = readTestFile(log.string());
    const std::string journalBefore = readTestFile(journal.string());
    // Proves the uncommitted pages reached the log, so only a rollback from the journal can give
    // the sample's records back.
    ASSERT_NE(logBefore, kismetTestLogBytes(sample)) << "the writer's pages did not reach the log";

    const KismetRead read = readFile(log);
    EXPECT_EQ(read.counts.failure, "");
    // The write had turned every device into a client and emptied packets, so the sample's records
    // show the read was rolled back to before it.
    EXPECT_EQ(read.records, kSampleRecords);
    EXPECT_EQ(read.counts.damage,
        "a journal of an unfinished write lies beside it (Kismet stopped mid-write): read a copy, rolled back");
    EXPECT_EQ(readTestFile(log.string()), logBefore);
    EXPECT_EQ(readTestFile(journal.string()), journalBefore);
    // Any copy made for the rollback is gone from the folder afterwards.
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string> {"crashed.kismet", "crashed.kismet-journal"}));
}
#endif

TEST(KismetLog, InWriteAheadModeIsReadFromACopy)
{
    const fs::path folder = scratchFolder();
    const fs::path log = folder / "live.kismet";
    {
        // Closed at the end of this scope, after the switch to write-ahead mode.
        KismetTestDatabase database(log.string());
        fillKismetTestLog(database, kismetSampleLog(9));
        database.run("PRAGMA journal_mode = WAL");
    }
    const std::string before = readTestFile(log.string());
    // Confirms from the file header that the switch to write-ahead mode took effect before the
    // read.
    ASSERT_EQ(before[18], 2);
    const KismetRead read = readFile(log);
    EXPECT_EQ(read.records, kSampleRecords);
    EXPECT_EQ(read.counts.damage, "kept in write-ahead mode: read a copy, so that nothing is written beside it");
    EXPECT_EQ(readTestFile(log.string()), before);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"live.kismet"});
}

// A log cut short at a page, inside a page or inside its header, and a
// database damaged inside: refused, or read as far as it is whole, never
// with a record that is not the whole log's.
TEST(KismetLog, DamagedIsRefusedOrReadAsFarAsWhole)
{
    const std::string whole = kismetTestLogBytes(kismetSampleLog(10));
    std::vector<std::string> logs;
    // Cuts inside the header, further in, at a page and inside a page, and 1,024 bytes or one byte
    // short of the end.
    for (const std::size_t cut : {std::size_t(50), std::size_t(100), std::size_t(1024), std::size_t(3000),
             whole.size() - 1024, whole.size() - 1})
        logs.push_back(whole.substr(0, cut));
    // From offset 1,024 on, every 1,024 bytes, the 64 bytes starting eight past the offset are
    // overwritten, one damaged log per step.
    for (std::size_t at = 1024; at + 64 < whole.size(); at += 1024) {
        std::string scrambled = whole;
        for (std::size_t i = 0; i < 64; ++i)
            scrambled[at + 8 + i] = static_cast<char>(0xA5 ^ i);
        logs.push_back(scrambled);
    }
    for (std::size_t i = 0; i < logs.size(); ++i) {
        SCOPED_TRACE("log " + std::to_string(i) + " of " + std::to_string(logs[i].size()) + " bytes");
        const KismetRead read = readBytes(logs[i]);
        // Either read with no more than the sample's records and only records the whole log gives,
        // or refused with nothing handed.
        if (read.counts.failure.empty()) {
            ASSERT_LE(read.records.size(), kSampleRecords.size());
            for (const std::string& record : read.records)
                EXPECT_NE(std::find(kSampleRecords.begin(), kSampleRecords.end(), record), kSampleRecords.end());
        } else {
            EXPECT_TRUE(read.records.empty());
        }
    }
    // A log exactly 1,024 bytes short must be refused, and with this message.
    EXPECT_EQ(readBytes(whole.substr(0, whole.size() - 1024)).counts.failure,
        "a Kismet log cut short (its database ends inside its pages)");
}

// Logs made to harm their reader, each a change to the sample: refused
// with what is wrong, or read without what is broken, never a crash.
struct HostileCase : NamedCase {
    const char* change; // SQL run on the sample
    std::string failure; // empty: read
    // How many records the read must hand on.
    std::size_t records;
};

class HostileKismetLogs : public testing::TestWithParam<HostileCase> { };

TEST_P(HostileKismetLogs, AreRefusedOrReadWithoutWhatIsBroken)
{
    KismetTestDatabase database;
    fillKismetTestLog(database, kismetSampleLog(10));
    database.run(GetParam().change);
    const KismetRead read = readBytes(database.bytes());
    EXPECT_EQ(read.counts.failure, GetParam().failure);
    EXPECT_EQ(read.records.size(), GetParam().records);
    // counts.records must equal the records handed on, refusals included, where both are 0.
    EXPECT_EQ(read.counts.records, read.records.size());
}

// A KISMET table without rows, a view named devices and a packets table without transmac are
// refused; bad coordinates lose the hidden access point and an oversized first MAC loses one
// device, leaving 2; an unknown db_version or packets without rowid still give all three.
INSTANTIATE_TEST_SUITE_P(Kismet, HostileKismetLogs,
    testing::Values(HostileCase {"NoKismetRow", "DELETE FROM KISMET",
                        "an SQLite database without the KISMET table of a Kismet log", 0},
        HostileCase {"DevicesAView",
            "ALTER TABLE devices RENAME TO hidden; CREATE VIEW devices AS SELECT * FROM hidden",
            "cannot read the Kismet log: access to view \"devices\" prohibited", 0},
        HostileCase {"PacketsWithoutTransmitter", "ALTER TABLE packets DROP COLUMN transmac",
            "a Kismet log without the devices and packets columns of any known version", 0},
        HostileCase {"CoordinatesOfNoNumber",
            "UPDATE packets SET lat = CASE rowid % 3 WHEN 0 THEN 'north' WHEN 1 THEN 1e308 ELSE -91 END "
            "WHERE transmac = '00:11:22:33:44:02'",
            "", 2},
        HostileCase {"SignalsOfNoRadio", "UPDATE packets SET signal = 4611686018427387904", "", 3},
        HostileCase {"HugeAddresses", "UPDATE devices SET devmac = devmac || zeroblob(1000000) WHERE rowid = 1", "", 2},
        HostileCase {"VersionFromTheFuture", "UPDATE KISMET SET db_version = 99", "", 3},
        // Rewritten by another tool: read alike, only without progress.
        HostileCase {"PacketsWithoutRowid",
            "CREATE TABLE copied (ts_sec INT, phyname TEXT, transmac TEXT, lat REAL, lon REAL, signal INT, "
            "number INT PRIMARY KEY) WITHOUT ROWID; INSERT INTO copied SELECT ts_sec, phyname, transmac, lat, lon, "
            "signal, rowid FROM packets; DROP TABLE packets; ALTER TABLE copied RENAME TO packets",
            "", 3}),
    CaseName());

TEST(KismetLog, SqliteHeaderFollowedByGarbageIsRefused)
{
    // The SQLite file magic with its terminating zero, eight header bytes, zeros to the end of the
    // header (16 + 8 + 76 = 100 bytes), then the text of a KISMET table's CREATE statement.
    std::string garbage = std::string("SQLite format 3\0", 16) + "\x04\x00\x01\x01\x00\x40\x20\x20" +
        std::string(76, '\0') + "CREATE TABLE KISMET (kismet_version TEXT, db_version INT, db_module TEXT)";
    // Filled to 8,192 bytes with a fixed pattern, so the header stands before pages that hold no
    // database.
    for (std::size_t i = garbage.size(); i < 8192; ++i)
        garbage += static_cast<char>(i * 131 % 251);
    const KismetRead read = readBytes(garbage);
    EXPECT_NE(read.counts.failure, "");
    EXPECT_TRUE(read.records.empty());
}

} // namespace
