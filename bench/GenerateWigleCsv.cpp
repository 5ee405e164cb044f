// Writes a large WiGLE CSV log of the same drive as generate-export writes:
// one Wi-Fi sighting per row, with the app's pre-header, quoted SSIDs that
// hold commas, hidden networks, ad-hoc cells, rows without a fix and both
// hemispheres, so that the two formats can be timed against each other.
//
//   generate-wigle-csv ROWS FILE

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

const char* const kNames[] = {"linksys", "default", "NETGEAR", "home network", "", "dlink", "Telstra4F21",
    "\"Cafe, Guest\"", "BigPond9C21", "HP-Print-4F-LaserJet", "Apartment 12", "wifi", "TPG-8KQX", "Library-Public",
    "OfficeNet", "Skyline Hotel", "MyHome", "airport", "Belkin54g", "Vodafone-3B7A"};
const char* const kAuthModes[] = {"[WPA2-PSK-CCMP][ESS]", "[ESS]", "[WPA-PSK-TKIP+CCMP][WPA2-PSK-TKIP+CCMP][WPS][ESS]",
    "[WEP][ESS]", "[RSN-SAE-CCMP][ESS]", "[WPA2-EAP-CCMP][ESS]"};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate-wigle-csv ROWS FILE\n");
        return 2;
    }
    const long rows = std::atol(argv[1]);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    std::fputs(
        "WigleWifi-1.4,appRelease=2.26,model=Pixel 4a,release=11,device=sunfish,display=RQ3A,board=sunfish,"
        "brand=google\n"
        "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
        "AccuracyMeters,Type\n",
        out);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<double> step(-0.0004, 0.0004);
    double latitude = 47.7111183;
    double longitude = -91.0121750;
    for (long i = 0; i < rows; ++i) {
        latitude += step(random);
        longitude += step(random);
        const bool noFix = i % 997 == 0;
        const double shownLatitude = noFix ? 0.0 : latitude * (i % 3 == 0 ? -1 : 1);
        const double shownLongitude = noFix ? 0.0 : longitude;
        const char* name = kNames[random() % (sizeof kNames / sizeof *kNames)];
        const char* authMode = i % 40 == 0 ? "[IBSS]" : kAuthModes[random() % (sizeof kAuthModes / sizeof *kAuthModes)];
        std::fprintf(out,
            "00:%02x:%02x:%02x:%02x:%02x,%s,%s,2005-03-19 %02ld:%02ld:%02ld,%ld,%d,%.7f,%.7f,%.1f,%d,WIFI\n",
            byte(random), byte(random), byte(random), byte(random), byte(random), name, authMode, (i / 3600) % 24,
            (i / 60) % 60, i % 60, 1 + i % 11, -40 - byte(random) % 50, shownLatitude, shownLongitude,
            200.0 + byte(random) / 10.0, 3 + byte(random) % 20);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
