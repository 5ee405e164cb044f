#pragma once

#include <string_view>

namespace tarnivo {

// The detailed map page's templates, CR LF after every line but the page's
// last, whose line end the file gets when it is written. "@SITE@" is the site's address,
// "@CLASSES@" the class keys as script strings, "@LON@" and "@LAT@" the
// first access point's position and "@LEVEL@" the zoom level; "@LEGEND@" the legend's lines.

// Everything up to the first access point: the style, the map, one icon per
// class and the function that puts an access point on the map.
inline constexpr std::string_view kDetailedPageHead =
    "<!DOCTYPE html>\r\n"
    "<html lang=\"en\">\r\n"
    "<head>\r\n"
    "<meta charset=\"utf-8\">\r\n"
    "<title>Access points</title>\r\n"
    "<style type=\"text/css\">\r\n"
    " body { margin: 8px; font-family: sans-serif; background: white; }\r\n"
    " #map { float: left; width: 650px; height: 500px; border: thin solid black; }\r\n"
    " #legend { float: left; margin-left: 12px; padding: 6px 12px; border: thin solid #999; font-size: 14px; }\r\n"
    " #legend h2 { margin: 0 0 6px; font-size: 15px; }\r\n"
    " #legend ul { list-style: none; margin: 0; padding: 0; }\r\n"
    " #legend li { height: 28px; line-height: 28px; white-space: nowrap; }\r\n"
    " #legend img { width: 33px; height: 38px; margin: -5px 4px 0 0; vertical-align: middle; }\r\n"
    " #legend .count { float: right; margin-left: 16px; font-weight: bold; }\r\n"
    "</style>\r\n"
    "<script src=\"@SITE@/google.js\"></script>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<div id=\"map\"></div>\r\n"
    "<script type=\"text/javascript\">\r\n"
    "//<![CDATA[\r\n"
    "var map = new GMap(document.getElementById(\"map\"));\r\n"
    "map.addControl(new GScaleControl());\r\n"
    "map.addControl(new GLargeMapControl());\r\n"
    "map.addControl(new GMapTypeControl());\r\n"
    "map.centerAndZoom(new GPoint(@LON@, @LAT@), @LEVEL@);\r\n"
    "\r\n"
    "// One icon per class of access point; the map point is the dot at (4, 16).\r\n"
    "var icons = {};\r\n"
    "(function (classes) {\r\n"
    "    for (var i = 0; i < classes.length; ++i) {\r\n"
    "        var icon = new GIcon();\r\n"
    "        icon.image = \"@SITE@/map/class-\" + classes[i] + \".png\";\r\n"
    "        icon.shadow = \"@SITE@/mapfiles/dithshadow.gif\";\r\n"
    "        icon.iconSize = new GSize(33, 38);\r\n"
    "        icon.shadowSize = new GSize(33, 38);\r\n"
    "        icon.iconAnchor = new GPoint(4, 16);\r\n"
    "        icon.infoWindowAnchor = new GPoint(3, 1);\r\n"
    "        icons[classes[i]] = icon;\r\n"
    "    }\r\n"
    "})([@CLASSES@]);\r\n"
    "\r\n"
    "// Every marker, in the order of the log; a click shows what is known.\r\n"
    "var accessPoints = [];\r\n"
    "function addAccessPoint(lon, lat, icon, html) {\r\n"
    "    var marker = new GMarker(new GPoint(lon, lat), icon);\r\n"
    "    map.addOverlay(marker);\r\n"
    "    GEvent.addListener(marker, \"click\", function () {\r\n"
    "        marker.openInfoWindowHtml(html);\r\n"
    "    });\r\n"
    "    accessPoints.push(marker);\r\n"
    "}\r\n"
    "\r\n";

// After the last access point: the legend, with the count of each class.
inline constexpr std::string_view kDetailedPageFoot =
    "//]]>\r\n"
    "</script>\r\n"
    "<div id=\"legend\">\r\n"
    "<h2>Access points</h2>\r\n"
    "<ul>\r\n"
    "@LEGEND@</ul>\r\n"
    "</div>\r\n"
    "</body>\r\n"
    "</html>";

// One line of the legend; "@KEY@", "@LABEL@" and "@COUNT@" are the class's.
inline constexpr std::string_view kLegendLine =
    "<li class=\"@KEY@\"><img src=\"@SITE@/map/class-@KEY@.png\" alt=\"\"><span class=\"label\">@LABEL@</span><span "
    "class=\"count\">@COUNT@</span></li>\r\n";

} // namespace tarnivo
