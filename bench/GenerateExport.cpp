// Writes a large, realistic summary export: a drive through a city, one
// access point per line, with the scanner's header, its comment lines, hidden
// networks, ad-hoc cells, rows without a fix and both hemispheres.
//
//   generate-export RECORDS FILE

#include "bench/Drive.h"

#include <cstdio>

using namespace tarnivo;

namespace {

// Writes COUNT summary lines along a seeded drive to FILE: a fixed comment header, then one
// tab-separated line per record with hemisphere letters and unsigned degrees, a name picked from
// this list, a random BSSID whose first octet is zero, and a clock time taken from the index.
// Every 40th record is ad-hoc.
const char* const kNames[] = {"linksys", "default", "NETGEAR", "home network", "", "dlink", "Telstra4F21", "Cafe Guest",
    "BigPond9C21", "HP-Print-4F-LaserJet", "Apartment 12", "wifi", "TPG-8KQX", "Library-Public", "OfficeNet",
    "Skyline Hotel", "MyHome", "airport", "Belkin54g", "Vodafone-3B7A"};

} // namespace

int main(int argc, char* argv[])
{
    long records = 0;
    std::FILE* out = openGeneratorOutput(argc, argv, "generate-export RECORDS FILE", records);
    std::fputs(
        "# $Creator: Network Stumbler Version 0.4.0\r\n"
        "# $Format: wi-scan summary with extensions\r\n"
        "# Latitude\tLongitude\t( SSID )\tType\t( BSSID )\tTime (GMT)\t[ SNR Sig Noise ]\t# ( Name )\t"
        "Flags\tChannelbits\tBcnIntvl\tDataRate\tLastChannel\r\n"
        "# $DateGMT: 2005-03-19\r\n",
        out);
    Drive drive(47.7111183, -91.0121750);
    for (long i = 0; i < records; ++i) {
        // The second date line comes before record 49999, so the first date covers exactly 49,999
        // records.
        if (i % 50000 == 49999)
            std::fputs("# $DateGMT: 2005-03-20\r\n", out);
        drive.advance();
        const double shownLatitude = drive.shownLatitude(i);
        const double shownLongitude = drive.shownLongitude(i);
        const char* name = drive.pick(kNames);
        // Time is i seconds past midnight, wrapping at a day: i = 3661 prints 01:01:01.
        std::fprintf(out,
            "%c %.7f\t%c %.7f\t( %s )\t%s\t( 00:%02x:%02x:%02x:%02x:%02x )\t%02ld:%02ld:%02ld (GMT)\t"
            "[ 24 73 49 ]\t# (  )\t0011\t00000040\t100\t540\t6\r\n",
            shownLatitude < 0 ? 'S' : 'N', shownLatitude < 0 ? -shownLatitude : shownLatitude,
            shownLongitude < 0 ? 'W' : 'E', shownLongitude < 0 ? -shownLongitude : shownLongitude, name,
            i % 40 == 0 ? "ad-hoc" : "BSS", drive.randomByte(), drive.randomByte(), drive.randomByte(),
            drive.randomByte(), drive.randomByte(), (i / 3600) % 24, (i / 60) % 60, i % 60);
    }
    // Status 1 when the final flush or close fails.
    return std::fclose(out) == 0 ? 0 : 1;
}
