// The old API's value types. GPoint(x, y) is a longitude (x) and a latitude
// (y), or a pixel offset; GSize is a width and a height; GIcon describes a
// marker's picture: its image and shadow, their sizes and, in pixels from the
// image's top-left corner, the map point (iconAnchor) and the point the
// marker's window opens at (infoWindowAnchor). The shadow image shares the
// icon's top-left corner.

import { makeTolerant, number } from "./support.js";

export function GPoint(x, y) {
    if (!(this instanceof GPoint))
        return new GPoint(x, y);
    this.x = x;
    this.y = y;
}
makeTolerant(GPoint, ["x", "y"]);

export function GSize(width, height) {
    if (!(this instanceof GSize))
        return new GSize(width, height);
    this.width = width;
    this.height = height;
}
makeTolerant(GSize, ["width", "height"]);

var iconFields = ["image", "shadow", "iconSize", "shadowSize", "iconAnchor", "infoWindowAnchor", "printImage",
    "mozPrintImage", "printShadow", "transparent", "imageMap"];

export function GIcon(copy) {
    if (!(this instanceof GIcon))
        return new GIcon(copy);
    var icon = this;
    iconFields.forEach(function (field) {
        icon[field] = copy && copy[field] !== undefined && typeof copy[field] !== "function" ? copy[field] : null;
    });
}
makeTolerant(GIcon, iconFields);

// A GPoint (or anything with x and y) as a latitude and longitude, or null.
export function latLngOf(point) {
    if (!point)
        return null;
    var lat = number(point.y);
    var lng = number(point.x);
    return lat === null || lng === null ? null : { lat: lat, lng: lng };
}

// A Leaflet LatLng as a GPoint, or null.
export function pointOf(latLng) {
    return latLng ? new GPoint(latLng.lng, latLng.lat) : null;
}
