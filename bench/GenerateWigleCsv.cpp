// Writes a large WiGLE CSV log of the same drive as generate-export writes:
// one Wi-Fi sighting per row, with the app's pre-header, quoted SSIDs that
// hold commas, hidden networks, ad-hoc cells, rows without a fix and both
// hemispheres, so that the two formats can be timed against each other.
//
//   generate-wigle-csv ROWS FILE

#include "bench/Drive.h"

#include <cstdio>

using namespace tarnivo;

namespace {

const char* const kNames[] = {"linksys", "default", "NETGEAR", "home network", "", "dlink", "Telstra4F21",
    "\"Cafe, Guest\"", "BigPond9C21", "HP-Print-4F-LaserJet", "Apartment 12", "wifi", "TPG-8KQX", "Library-Public",
    "OfficeNet", "Skyline Hotel", "MyHome", "airport", "Belkin54g", "Vodafone-3B7A"};
const char* const kAuthModes[] = {"[WPA2-PSK-CCMP][ESS]", "[ESS]", "[WPA-PSK-TKIP+CCMP][WPA2-PSK-TKIP+CCMP][WPS][ESS]",
    "[WEP][ESS]", "[RSN-SAE-CCMP][ESS]", "[WPA2-EAP-CCMP][ESS]"};

} // namespace

int main(int argc, char* argv[])
{
    long rows = 0;
    std::FILE* out = openGeneratorOutput(argc, argv, "generate-wigle-csv ROWS FILE", rows);
    std::fputs(
        "WigleWifi-1.4,appRelease=2.26,model=Pixel 4a,release=11,device=sunfish,display=RQ3A,board=sunfish,"
        "brand=google\n"
        "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
        "AccuracyMeters,Type\n",
        out);
    Drive drive(47.7111183, -91.0121750);
    for (long i = 0; i < rows; ++i) {
        drive.advance();
        const double shownLatitude = drive.shownLatitude(i);
        const double shownLongitude = drive.shownLongitude(i);
        const char* name = drive.pick(kNames);
        const char* authMode = i % 40 == 0 ? "[IBSS]" : drive.pick(kAuthModes);
        std::fprintf(out,
            "00:%02x:%02x:%02x:%02x:%02x,%s,%s,2005-03-19 %02ld:%02ld:%02ld,%ld,%d,%.7f,%.7f,%.1f,%d,WIFI\n",
            drive.randomByte(), drive.randomByte(), drive.randomByte(), drive.randomByte(), drive.randomByte(), name,
            authMode, (i / 3600) % 24, (i / 60) % 60, i % 60, 1 + i % 11, -40 - drive.randomByte() % 50, shownLatitude,
            shownLongitude, 200.0 + drive.randomByte() / 10.0, 3 + drive.randomByte() % 20);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
