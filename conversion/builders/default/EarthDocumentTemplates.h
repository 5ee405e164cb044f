#pragma once

#include <string_view>

namespace tarnivo {

// The Earth document's templates, byte for byte, CR LF after every line.

inline constexpr std::string_view kmlheader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<kml xmlns=\"http://earth.google.com/kml/2.0\">\r\n"
    "<Folder>\r\n"
    "  <name>Net Stumbler WIFI Spots</name>\r\n"
    "  <open>1</open>\r\n";

// One placemark: "ssid" is its name, "-ww.www" and "nn.nnn" the access
// point's longitude and latitude.
inline constexpr std::string_view kmlpoi =
    "<Placemark>\r\n"
    "  <name>ssid</name>\r\n"
    "  <LookAt>\r\n"
    "    <longitude>-ww.www</longitude>\r\n"
    "    <latitude>nn.nnn</latitude>\r\n"
    "    <range>257.5878419607383</range>\r\n"
    "    <tilt>1.008243925823915e-010</tilt>\r\n"
    "    <heading>-3.98301222860542e-014</heading>\r\n"
    "  </LookAt>\r\n"
    "  <styleUrl>root://styleMaps#default+nicon=0x307+hicon=0x317</styleUrl>\r\n"
    "  <Point>\r\n"
    "    <coordinates>-ww.www,nn.nnn,0</coordinates>\r\n"
    "  </Point>\r\n"
    "</Placemark>\r\n";

inline constexpr std::string_view kmlfooter =
    "</Folder>\r\n"
    "</kml>\r\n";

} // namespace tarnivo
