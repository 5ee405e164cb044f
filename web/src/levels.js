// Zoom levels of the old API count the other way round from Leaflet's: 0 is
// closest and 17 shows the whole world, so the pages' level 3 is Leaflet's
// zoom 14.

var kWorldLevel = 17;
var kMaxZoom = 18;

// The Leaflet zoom of a page's level, or null when the level is no number.
function leafletZoom(level) {
    var zoom = number(level);
    if (zoom === null)
        return null;
    return Math.max(0, Math.min(kMaxZoom, Math.round(kWorldLevel - zoom)));
}

function pageLevel(zoom) {
    return kWorldLevel - zoom;
}

// Where a latitude and longitude lie on the Web Mercator world of zoom 0,
// 256 pixels wide, computed as Leaflet projects them.
var kMaxLatitude = 85.0511287798;

function worldX(lng) {
    return (lng / 360 + 0.5) * 256;
}

function worldY(lat) {
    var sin = Math.sin((Math.max(-kMaxLatitude, Math.min(kMaxLatitude, lat)) * Math.PI) / 180);
    return (0.5 - Math.log((1 + sin) / (1 - sin)) / (4 * Math.PI)) * 256;
}
