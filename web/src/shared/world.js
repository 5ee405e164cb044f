// The world that the maps of both pages show: Leaflet's zooms, up to
// kMaxZoom, and where a latitude and longitude lie on the Web Mercator world
// of zoom 0, 256 pixels wide, computed as Leaflet projects them.

export var kMaxZoom = 18;
var kMaxLatitude = 85.0511287798;

export function worldX(lng) {
    return (lng / 360 + 0.5) * 256;
}

export function worldY(lat) {
    var sin = Math.sin((Math.max(-kMaxLatitude, Math.min(kMaxLatitude, lat)) * Math.PI) / 180);
    return (0.5 - Math.log((1 + sin) / (1 - sin)) / (4 * Math.PI)) * 256;
}
