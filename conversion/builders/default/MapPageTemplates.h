#pragma once

#include <string_view>

namespace tarnivo {

// The map page's short templates, byte for byte, CR LF after every line. The
// page head, gH, is in PageHeadTemplate.h.

// Centres the map; "-ww.www" and "nn.nnn" are the first access point's
// longitude and latitude. The example numbers in the comment stay as they are.
inline constexpr std::string_view zoom =
    "//Set the maps center view and zoom level: EX: Long 38.95940879245423, Lat -98.26171875\r\n"
    "    map.centerAndZoom(new GPoint(-ww.www, nn.nnn), 3);\r\n";

// One marker and its pop-up: "ssidx" is the marker's variable name, "ssid1"
// the network name and "description" the pop-up's text below it.
inline constexpr std::string_view marker =
    "//click on marker to show pop up text/html.\r\n"
    "var ssidx = new GMarker(new GPoint(-ww.www,nn.nnn),icon);\r\n"
    "map.addOverlay(ssidx);\r\n"
    "var ssidxDescr =\"ssid1<BR><BR>description\";\r\n"
    "GEvent.addListener(ssidx, \"click\", function(){\r\n"
    "ssidx.openInfoWindowHtml(ssidxDescr);\r\n"
    "});\r\n";

// Ends the page's last script, the body and the page.
inline constexpr std::string_view footer =
    "//]]>\r\n"
    "</script>\r\n"
    "</body></html>\r\n";

} // namespace tarnivo
