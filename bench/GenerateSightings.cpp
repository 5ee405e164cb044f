// Writes a WiGLE CSV log of ROWS sightings of ACCESS_POINTS access points
// along one drive, for timing --one-per-ap: the scanner logs ten access
// points at each fix, once a second, and hears each access point at ten
// fixes in a row, so that every access point has ROWS / ACCESS_POINTS
// sightings when ROWS is ten times ACCESS_POINTS.
//
//   generate-sightings ROWS ACCESS_POINTS FILE

#include "bench/Drive.h"
#include "conversion/model/LoggedTime.h"

#include <cstdio>
#include <cstdlib>

using namespace tarnivo;

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: generate-sightings ROWS ACCESS_POINTS FILE\n");
        return 2;
    }
    const long rows = std::atol(argv[1]);
    const long accessPoints = std::atol(argv[2]);
    std::FILE* out = std::fopen(argv[3], "wb");
    if (!out || accessPoints <= 0) {
        std::perror(argv[3]);
        return 1;
    }
    std::fputs(
        "WigleWifi-1.4,appRelease=2.26,model=Pixel 4a,release=11,device=sunfish,display=RQ3A,board=sunfish,"
        "brand=google\n"
        "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
        "AccuracyMeters,Type\n",
        out);
    constexpr long kPerFix = 10;
    constexpr std::int64_t kStart = 1714564800; // 2024-05-01T12:00:00Z
    Drive drive(47.7111183, -91.0121750);
    for (long i = 0; i < rows; ++i) {
        const long fix = i / kPerFix;
        if (i % kPerFix == 0)
            drive.advance();
        std::string time = loggedTimeText(kStart + fix, TimeZone::Utc);
        time[10] = ' ';
        time.pop_back();
        const long accessPoint = (fix + accessPoints - i % kPerFix) % accessPoints;
        std::fprintf(out,
            "00:%02lx:%02lx:%02lx:00:01,Network %ld,[WPA2-PSK-CCMP][ESS],%s,%ld,%d,%.7f,%.7f,200,5,WIFI\n",
            accessPoint >> 16 & 0xff, accessPoint >> 8 & 0xff, accessPoint & 0xff, accessPoint, time.c_str(),
            1 + accessPoint % 11, -40 - drive.randomByte() % 50, drive.latitude(), drive.longitude());
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
