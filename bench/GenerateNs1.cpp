// Writes a large NetStumbler .ns1 log (version 12) of the same drive as
// generate-export writes: one entry per access point, at the export's
// position, with two samples with a fix each, as a scanner passing by takes
// them, so that the scanner's own log can be timed against its export.
//
//   generate-ns1 ACCESS_POINTS FILE

#include "bench/Drive.h"
#include "tests/support/Ns1Writer.h"

#include <cstdint>
#include <cstdio>
#include <string>

using namespace tarnivo;

namespace {

const char* const kNames[] = {"linksys", "default", "NETGEAR", "home network", "", "dlink", "Telstra4F21", "Cafe Guest",
    "BigPond9C21", "HP-Print-4F-LaserJet", "Apartment 12", "wifi", "TPG-8KQX", "Library-Public", "OfficeNet",
    "Skyline Hotel", "MyHome", "airport", "Belkin54g", "Vodafone-3B7A"};

// 2005-03-19 00:00:00 UTC.
constexpr std::uint64_t kMarch19 = 1'111'190'400ULL;

} // namespace

int main(int argc, char* argv[])
{
    long count = 0;
    std::FILE* out = openGeneratorOutput(argc, argv, "generate-ns1 ACCESS_POINTS FILE", count);
    constexpr std::uint32_t kVersion = 12;
    std::string bytes = Ns1Writer::header(kVersion, static_cast<std::uint32_t>(count));
    Drive drive(47.7111183, -91.0121750);
    Ns1TestEntry entry;
    entry.maxSignal = -76;
    entry.minNoise = -100;
    entry.maxSnr = 24;
    entry.dataRate = 540;
    for (long i = 0; i < count; ++i) {
        drive.advance();
        const double latitude = drive.shownLatitude(i);
        const double longitude = drive.shownLongitude(i);
        entry.ssid = drive.pick(kNames);
        entry.bssid[0] = 0;
        for (std::size_t octet = 1; octet < entry.bssid.size(); ++octet)
            entry.bssid[octet] = static_cast<std::uint8_t>(drive.randomByte());
        entry.flags = i % 40 == 0 ? 0x0012 : 0x0011;
        entry.firstSeen = Ns1Writer::filetime(kMarch19 + static_cast<std::uint64_t>(i));
        entry.bestLatitude = latitude;
        entry.bestLongitude = longitude;
        // Two passes, the second the stronger, both near the best position.
        entry.samples.clear();
        if (latitude != 0) {
            entry.samples.push_back({entry.firstSeen, -80, -95, Ns1TestFix {latitude + 0.0001, longitude, 200}});
            entry.samples.push_back({entry.firstSeen + 20'000'000ULL, -76, -95, Ns1TestFix {latitude, longitude, 200}});
        }
        bytes += Ns1Writer::entryBytes(kVersion, entry);
        if (i % 4096 == 0) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
                return 1;
            bytes.clear();
        }
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        return 1;
    return std::fclose(out) == 0 ? 0 : 1;
}
