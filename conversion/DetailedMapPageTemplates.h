#pragma once

#include <string_view>

// The detailed map page's templates. "@SITE@" is the site's address,
// "@CLASSES@" the class keys as script strings, "@LON@" and "@LAT@" the
// first access point's position and "@LEVEL@" the zoom level; "@LEGEND@" the legend's lines.

// Everything up to the first access point: the style, the map, one icon per
// class and the function that puts an access point on the map.
inline constexpr std::string_view kDetailedPageHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Access points</title>
<style type="text/css">
 body { margin: 8px; font-family: sans-serif; background: white; }
 #map { float: left; width: 650px; height: 500px; border: thin solid black; }
 #legend { float: left; margin-left: 12px; padding: 6px 12px; border: thin solid #999; font-size: 14px; }
 #legend h2 { margin: 0 0 6px; font-size: 15px; }
 #legend ul { list-style: none; margin: 0; padding: 0; }
 #legend li { height: 28px; line-height: 28px; white-space: nowrap; }
 #legend img { width: 33px; height: 38px; margin: -5px 4px 0 0; vertical-align: middle; }
 #legend .count { float: right; margin-left: 16px; font-weight: bold; }
</style>
<script src="@SITE@/google.js"></script>
</head>
<body>
<div id="map"></div>
<script type="text/javascript">
//<![CDATA[
var map = new GMap(document.getElementById("map"));
map.addControl(new GScaleControl());
map.addControl(new GLargeMapControl());
map.addControl(new GMapTypeControl());
map.centerAndZoom(new GPoint(@LON@, @LAT@), @LEVEL@);

// One icon per class of access point; the map point is the dot at (4, 16).
var icons = {};
(function (classes) {
    for (var i = 0; i < classes.length; ++i) {
        var icon = new GIcon();
        icon.image = "@SITE@/map/class-" + classes[i] + ".png";
        icon.shadow = "@SITE@/mapfiles/dithshadow.gif";
        icon.iconSize = new GSize(33, 38);
        icon.shadowSize = new GSize(33, 38);
        icon.iconAnchor = new GPoint(4, 16);
        icon.infoWindowAnchor = new GPoint(3, 1);
        icons[classes[i]] = icon;
    }
})([@CLASSES@]);

// Every marker, in the order of the log; a click shows what is known.
var accessPoints = [];
function addAccessPoint(lon, lat, icon, html) {
    var marker = new GMarker(new GPoint(lon, lat), icon);
    map.addOverlay(marker);
    GEvent.addListener(marker, "click", function () {
        marker.openInfoWindowHtml(html);
    });
    accessPoints.push(marker);
}

)";

// After the last access point: the legend, with the count of each class.
inline constexpr std::string_view kDetailedPageFoot = R"(//]]>
</script>
<div id="legend">
<h2>Access points</h2>
<ul>
@LEGEND@</ul>
</div>
</body>
</html>
)";

// One line of the legend; "@KEY@", "@LABEL@" and "@COUNT@" are the class's.
inline constexpr std::string_view kLegendLine =
    R"(<li class="@KEY@"><img src="@SITE@/map/class-@KEY@.png" alt=""><span class="label">@LABEL@</span><span class="count">@COUNT@</span></li>
)";
