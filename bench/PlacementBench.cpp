// How far from the truth each rule places access points: simulated city
// drives (PlacementSimulation.h) are written as WiGLE CSV logs, read back as
// tarnivo-convert reads them, and placed by power and strongest (as
// --one-per-ap places them), by WiGLE's centroid weighted by (dBm + 200)^2,
// and by the plain mean of the sightings, which is how Kismet's own KML
// places them. The same drives written as Kismet .kismet logs, one packet
// per sighting, are read by the .kismet reader, which places each access
// point by power without --one-per-ap. Prints the median and 90th
// percentile of the errors in metres over all drives.
//
//   placement-bench FOLDER [DRIVES]

#include "conversion/placement/OnePerAccessPoint.h"
#include "conversion/placement/Placement.h"
#include "conversion/readers/LogReader.h"
#include "tests/support/KismetSampleLog.h"
#include "tests/support/PlacementSimulation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

using namespace tarnivo;

namespace {

// Weight of a sighting in WiGLE's centroid: -50 dBm weighs 150^2 = 22500 and -90 dBm weighs 110^2
// = 12100, so a signal 40 dB stronger counts for less than twice as much.
double wigleWeight(int dBm)
{
    const double weight = dBm + 200.0;
    return weight * weight;
}

// Gives every sighting the same weight, which makes weightedCentroid the plain mean of the places.
double sameWeight(int) { return 1; }

// The MAC of the simulated access point numbered accessPoint, from its low 24 bits only: 70000
// (0x011170) gives 00:12:34:01:11:70. The 18 bytes hold the 17 characters and the terminator.
std::string macOf(std::size_t accessPoint)
{
    char mac[18];
    std::snprintf(mac, sizeof mac, "00:12:34:%02x:%02x:%02x", static_cast<unsigned>(accessPoint >> 16 & 0xff),
        static_cast<unsigned>(accessPoint >> 8 & 0xff), static_cast<unsigned>(accessPoint & 0xff));
    return mac;
}

// Writes the drive as a WiGLE CSV log, with the two header lines and then one line per sighting
// named "ap" and its number, on channel 6, with its signal as RSSI and its place. Returns false
// when the file cannot be opened or closed.
bool writeLog(const SimulatedDrive& drive, const std::string& path)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fputs(
        "WigleWifi-1.4,appRelease=2.26,model=Simulation,release=1,device=x,display=x,board=x,brand=x\n"
        "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
        "AccuracyMeters,Type\n",
        out);
    for (const SimulatedSighting& sighting : drive.sightings) {
        // The drive's second becomes a time of day from 12:00:00: second 3725 is written as
        // 13:02:05.
        const std::int64_t second = sighting.second;
        std::fprintf(out, "%s,ap%zu,[WPA2-PSK-CCMP][ESS],2024-05-01 %02d:%02d:%02d,6,%d,%.7f,%.7f,10,5,WIFI\n",
            macOf(sighting.accessPoint).c_str(), sighting.accessPoint, static_cast<int>(12 + second / 3600),
            static_cast<int>(second / 60 % 60), static_cast<int>(second % 60), sighting.signalDbm,
            sighting.place.latitude, sighting.place.longitude);
    }
    // Checking fclose also catches write errors held in the buffer until the file is closed.
    return std::fclose(out) == 0;
}

// The drive as Kismet logs it: a device per access point, a packet it sent
// per sighting.
std::string kismetLogOf(const SimulatedDrive& drive)
{
    KismetTestLog log;
    // Devices are numbered as the simulation numbers access points, so macOf(ap) here matches the
    // transmac of their packets.
    for (std::size_t ap = 0; ap < drive.accessPoints.size(); ++ap) {
        KismetTestDevice device;
        device.devmac = macOf(ap);
        device.json =
            kismetTestAccessPointJson(log.version, device.devmac, "ap" + std::to_string(ap), false, "WPA2-PSK");
        log.devices.push_back(device);
    }
    for (const SimulatedSighting& sighting : drive.sightings) {
        KismetTestPacket packet;
        // The packet's time is its default time moved on by the sighting's second.
        packet.tsSec += sighting.second;
        packet.transmac = macOf(sighting.accessPoint);
        packet.latitude = sighting.place.latitude;
        packet.longitude = sighting.place.longitude;
        packet.signal = sighting.signalDbm;
        log.packets.push_back(packet);
    }
    return kismetTestLogBytes(log);
}

// The errors in metres of one placing rule over all drives, under the name the table prints.
struct Errors {
    const char* rule;
    std::vector<double> metres;
};

// Nearest rank on a sorted copy, with the index rounded from fraction * (n - 1): for 10 values and
// 0.9, 8.1 + 0.5 gives index 8, the ninth smallest.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: placement-bench FOLDER [DRIVES]\n");
        return 2;
    }
    // DRIVES defaults to 5.
    const int drives = argc == 3 ? std::atoi(argv[2]) : 5;
    Errors power {"power", {}};
    Errors strongest {"strongest", {}};
    Errors wigle {"WiGLE (dBm+200)^2", {}};
    Errors mean {"plain mean", {}};
    Errors kismet {"power, .kismet", {}};
    std::size_t sightingCount = 0;
    CityPlan plan;
    for (int drive = 0; drive < drives; ++drive) {
        // Seeding with drive + 1 makes each drive differ and repeat from run to run, and it names
        // the drive's log file.
        plan.seed = static_cast<unsigned>(drive + 1);
        const SimulatedDrive simulated = simulateDrive(plan);
        sightingCount += simulated.sightings.size();
        const std::string log = std::string(argv[1]) + "/placement-" + std::to_string(plan.seed) + ".csv";
        if (!writeLog(simulated, log)) {
            std::perror(log.c_str());
            return 1;
        }
        OnePerAccessPoint byPower(PlacementRule::Power);
        OnePerAccessPoint byStrongest(PlacementRule::Strongest);
        std::map<std::string, std::vector<Sighting>> sightings;
        LogReadCounts counts;
        ReadTargets targets;
        // Both placers and the raw sightings, grouped by MAC for the centroid rules, take every
        // record the CSV reader hands. Each line writeLog wrote carries a place.
        targets.takeRecord = [&](ApRecord& record) {
            byPower.add(record);
            byStrongest.add(record);
            sightings[record.details.mac].push_back(*sightingOf(record));
        };
        const Failure failure = readLogFile(log, targets, counts);
        if (failure || !counts.failure.empty()) {
            std::fprintf(stderr, "%s: cannot read the log\n", log.c_str());
            return 1;
        }
        // The true place of an access point, read back from the three bytes macOf wrote at offsets
        // 9, 12 and 15 as one hex number: "00:12:34:01:11:70" gives "011170", which is 70000.
        const auto truthOf = [&](const std::string& mac) {
            return simulated.accessPoints.at(
                std::stoul(mac.substr(9, 2) + mac.substr(12, 2) + mac.substr(15), nullptr, 16));
        };
        // The init-capture copies the errors pointer, because a structured binding cannot be named
        // in a lambda's capture under C++17.
        for (auto [placer, errors] : {std::pair {&byPower, &power}, std::pair {&byStrongest, &strongest}}) {
            // Each placed access point comes back with its latitude and longitude as text, and its
            // error is the distance to its true place.
            placer->place([&, errors = errors](ApRecord& placed, const std::optional<Sighting>&) {
                errors->metres.push_back(distanceMetres(
                    {*degreesOf(placed.Latitude), *degreesOf(placed.Longitude)}, truthOf(placed.details.mac)));
            });
        }
        // The .kismet reader places each access point itself, so every record it hands is already
        // a placed access point.
        ReadTargets kismetTargets;
        kismetTargets.takeRecord = [&](ApRecord& record) {
            kismet.metres.push_back(distanceMetres(
                {*degreesOf(record.Latitude), *degreesOf(record.Longitude)}, truthOf(record.details.mac)));
        };
        // The log is read from memory, not from a file, and any failure ends the run.
        if (!readLog(kismetLogOf(simulated), kismetTargets, "placement.kismet").failure.empty()) {
            std::fprintf(stderr, "placement-bench: cannot read the .kismet log of drive %u\n", plan.seed);
            return 1;
        }
        // The centroid rules work on the same sightings the CSV reader handed, one group per MAC.
        for (const auto& [mac, seen] : sightings) {
            wigle.metres.push_back(distanceMetres(weightedCentroid(seen, wigleWeight), truthOf(mac)));
            mean.metres.push_back(distanceMetres(weightedCentroid(seen, sameWeight), truthOf(mac)));
        }
    }
    // Every drive shares plan apart from its seed, so its sizes hold for all of them.
    std::printf(
        "Placement error: %d simulated drives of %d x %d blocks of %.0f m, %d access points each, %zu "
        "sightings in all\n(path loss exponent 3, 6 dB shadowing)\n",
        drives, plan.blocks, plan.blocks, plan.blockMetres, plan.accessPoints, sightingCount);
    std::printf("%-20s %10s %10s\n", "rule", "median m", "90% m");
    for (const Errors* errors : {&power, &strongest, &wigle, &mean, &kismet})
        std::printf(
            "%-20s %10.1f %10.1f\n", errors->rule, percentile(errors->metres, 0.5), percentile(errors->metres, 0.9));
    // A ratio below 1 means that power places closer than the other rule.
    const double powerMedian = percentile(power.metres, 0.5);
    std::printf("power / strongest median: %.2f, power / WiGLE median: %.2f (goal: both at most 0.60)\n",
        powerMedian / percentile(strongest.metres, 0.5), powerMedian / percentile(wigle.metres, 0.5));
    std::printf(".kismet power / plain mean median: %.2f (goal: at most 0.50)\n",
        percentile(kismet.metres, 0.5) / percentile(mean.metres, 0.5));
    return 0;
}
