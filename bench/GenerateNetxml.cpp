// Writes a large Kismet netxml log: networks along a drive, each as Kismet
// writes it, with its SSID, encryption, signal and gps-info, and a client
// with a gps-info of its own.
//
//   generate-netxml NETWORKS FILE

#include "bench/Drive.h"

#include <cstdio>

using namespace tarnivo;

// Writes NETWORKS wireless-network elements between an XML prolog and a closing detection-run tag,
// one per step of a seeded drive, so one count always yields the same bytes. The type comes from
// the index: every 40th is ad-hoc, other multiples of 25 are probes and the rest infrastructure,
// so i = 0 and 200 are ad-hoc while 25 and 50 are probes. Three random bytes a, b and c fill the
// BSSID and the client MAC; the BSSID's last byte is i modulo 256 and the channel runs from 1 to
// 11. The last signal is -(40 + a % 50) dBm and the maximum is 5 dB stronger. The gps-info box
// spans 0.0002 degrees either side of the position, and the client's peak sits 0.001 degrees off
// it. Positions are the drive's own rather than the shown ones, so none is zeroed or mirrored. A
// failed close returns 1.
int main(int argc, char* argv[])
{
    long networks = 0;
    std::FILE* out = openGeneratorOutput(argc, argv, "generate-netxml NETWORKS FILE", networks);
    std::fputs(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<!DOCTYPE detection-run SYSTEM \"http://kismetwireless.net/kismet-3.1.0.dtd\">\n\n"
        "<detection-run kismet-version=\"2016.01.R1\" start-time=\"Mon Dec 12 13:14:43 2016\">\n",
        out);
    Drive drive(-31.956367, 115.8613464);
    for (long i = 0; i < networks; ++i) {
        drive.advance();
        const double latitude = drive.latitude();
        const double longitude = drive.longitude();
        const int a = drive.randomByte(), b = drive.randomByte(), c = drive.randomByte();
        std::fprintf(out,
            "  <wireless-network number=\"%ld\" type=\"%s\" first-time=\"Mon Dec 12 13:16:26 2016\">\n"
            "    <SSID first-time=\"Mon Dec 12 13:16:26 2016\">\n"
            "        <type>Beacon</type>\n"
            "        <encryption>WPA+PSK</encryption>\n"
            "        <encryption>WPA+AES-CCM</encryption>\n"
            "        <essid cloaked=\"false\">Network %ld</essid>\n"
            "    </SSID>\n"
            "    <BSSID>00:1A:%02X:%02X:%02X:%02lX</BSSID>\n"
            "    <channel>%ld</channel>\n"
            "    <snr-info>\n"
            "      <last_signal_dbm>-%d</last_signal_dbm>\n"
            "      <max_signal_dbm>-%d</max_signal_dbm>\n"
            "    </snr-info>\n"
            "    <gps-info>\n"
            "      <min-lat>%.6f</min-lat>\n      <min-lon>%.7f</min-lon>\n"
            "      <max-lat>%.6f</max-lat>\n      <max-lon>%.7f</max-lon>\n"
            "      <peak-lat>%.6f</peak-lat>\n      <peak-lon>%.7f</peak-lon>\n      <peak-alt>22.000000</peak-alt>\n"
            "      <avg-lat>%.6f</avg-lat>\n      <avg-lon>%.7f</avg-lon>\n      <avg-alt>22.000000</avg-alt>\n"
            "    </gps-info>\n"
            "    <wireless-client number=\"1\" type=\"fromds\">\n"
            "      <client-mac>00:1B:%02X:%02X:%02X:01</client-mac>\n"
            "      <gps-info>\n"
            "        <peak-lat>%.6f</peak-lat>\n        <peak-lon>%.7f</peak-lon>\n"
            "      </gps-info>\n"
            "    </wireless-client>\n"
            "  </wireless-network>\n",
            i,
            i % 40 == 0       ? "ad-hoc"
                : i % 25 == 0 ? "probe"
                              : "infrastructure",
            i, a, b, c, i % 256, 1 + i % 11, 40 + a % 50, 35 + a % 50, latitude - 0.0002, longitude - 0.0002,
            latitude + 0.0002, longitude + 0.0002, latitude, longitude, latitude + 0.00001, longitude + 0.00001, a, b,
            c, latitude + 0.001, longitude + 0.001);
    }
    std::fputs("</detection-run>\n", out);
    return std::fclose(out) == 0 ? 0 : 1;
}
