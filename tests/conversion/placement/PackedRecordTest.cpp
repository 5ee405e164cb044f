#include "conversion/placement/PackedRecord.h"
#include "conversion/placement/PackedRecords.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// Every field away from its default, texts of every length class: empty,
// short, and longer than one length byte holds.
ApRecord everyFieldSet()
{
    ApRecord record;
    record.Latitude = "-33.8617";
    record.Longitude = "151.2108";
    record.Ssid = "CafeGuest";
    record.PassNumber = 70000;
    record.Identifier = "CafeGuest70000";
    record.MacText = "00:0c:41:aa:bb:cc ";
    record.layer = Layer::Bluetooth;
    ApDetails& details = record.details;
    details.networkName = std::string(300, 'n') + "\xE2\x82\xAC";
    details.mac = "00:0c:41:aa:bb:cc";
    details.adHoc = true;
    details.security = Security::Wpa3;
    details.channel = 149;
    details.signalDbm = -71;
    details.noiseDbm = -95;
    details.snrDb = 24;
    details.dataRateKbps = 5500;
    details.firstSeen = "2004-06-17T03:27:22Z";
    details.lastSeen = "2004-06-17T03:29:00";
    details.altitudeMeters = -12.25;
    details.scannerName = std::string(128, 's');
    details.cellNetwork = "WCDMA;310410";
    details.cellChannelNumber = 10700;
    details.bluetoothManufacturer = "76";
    details.vendor = "Cisco Systems, Inc";
    details.randomMac = true;
    details.watched = true;
    details.sightings = 3;
    details.spreadMetres = 1121.2;
    return record;
}

std::string packed(const ApRecord& record)
{
    std::string bytes;
    PackedRecord::pack(record, bytes);
    return bytes;
}

TEST(PackedRecord, UnpacksEveryFieldAsPacked)
{
    const ApRecord record = everyFieldSet();
    const ApRecord unpacked = PackedRecord::unpack(packed(record));
    // Packing again gives the same bytes only if no field was lost.
    EXPECT_EQ(packed(unpacked), packed(record));
    EXPECT_EQ(unpacked.details.networkName, record.details.networkName);
    EXPECT_EQ(unpacked.details.scannerName, record.details.scannerName);
    EXPECT_EQ(unpacked.details.altitudeMeters, -12.25);
    EXPECT_EQ(unpacked.layer, Layer::Bluetooth);
    EXPECT_EQ(unpacked.PassNumber, 70000);
}

TEST(PackedRecord, KeepsWhatIsUnsetUnset)
{
    ApRecord record;
    record.details.snrDb = 0;
    const ApRecord unpacked = PackedRecord::unpack(packed(record));
    EXPECT_EQ(unpacked.details.snrDb, 0);
    EXPECT_FALSE(unpacked.details.signalDbm);
    EXPECT_FALSE(unpacked.details.spreadMetres);
    EXPECT_TRUE(unpacked.details.mac.empty());
    EXPECT_EQ(packed(unpacked), packed(record));
}

// A field added to the record must be packed too, or --one-per-ap would drop
// it without a word: when this size changes, add the field to eachField in
// PackedRecord.cpp (and to everyFieldSet above), then set the size here.
TEST(PackedRecord, KnowsEveryFieldOfTheRecord) { EXPECT_EQ(sizeof(ApRecord), 528u); }

} // namespace

namespace {

ApRecord named(std::size_t number, std::size_t length = 100)
{
    ApRecord record;
    record.PassNumber = static_cast<int>(number);
    record.details.networkName = std::string(length, 'n') + std::to_string(number);
    return record;
}

// Many records over several chunks, some replaced, one larger than a chunk:
// each is taken back as it was last given, whatever chunk it is in.
TEST(PackedRecords, GivesBackEachRecordAsLastStored)
{
    constexpr std::size_t kCount = 30'000; // some 3.3 MB: four chunks
    PackedRecords records;
    for (std::size_t i = 0; i < kCount; ++i)
        records.add(named(i));
    records.add(named(kCount, 3 << 20));
    for (std::size_t i = 0; i < kCount; i += 7)
        records.replace(i, named(i + 1'000'000));
    ASSERT_EQ(records.size(), kCount + 1);
    for (std::size_t i = 0; i <= kCount; ++i) {
        const std::size_t expected = i == kCount ? kCount : i % 7 == 0 ? i + 1'000'000 : i;
        const ApRecord record = records.take(i);
        ASSERT_EQ(record.PassNumber, static_cast<int>(expected)) << i;
        ASSERT_EQ(record.details.networkName, named(expected, i == kCount ? 3 << 20 : 100).details.networkName);
    }
}

} // namespace
