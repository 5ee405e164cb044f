// GMarker: a point with a picture, drawn by its map's marker layer. A marker
// is a plain object that knows its place and picture and, once added, its
// map and its slot there; it has no Leaflet object of its own.

import { leafletImages } from "../shared/page.js";
import { kListeners } from "./events.js";
import { pictureOfIcon } from "./icon-picture.js";
import { kStoreSlot } from "./marker-store.js";
import { defineMethods, makeTolerant, number, warn, windowContent } from "./support.js";
import { GPoint } from "./values.js";

export var kOnMap = typeof Symbol === "function" ? Symbol("onMap") : "__tarnivoOnMap";
export var kLat = typeof Symbol === "function" ? Symbol("lat") : "__tarnivoLat";
export var kLng = typeof Symbol === "function" ? Symbol("lng") : "__tarnivoLng";
export var kPicture = typeof Symbol === "function" ? Symbol("picture") : "__tarnivoPicture";

export function GMarker(point, icon) {
    if (!(this instanceof GMarker))
        return new GMarker(point, icon);
    var lat = point ? number(point.y) : null;
    var lng = point ? number(point.x) : null;
    if (lat === null || lng === null)
        warn("GMarker", "no position");
    // Every member is set here, so that a page's many markers keep them all
    // within the object itself.
    this[kLat] = lat;
    this[kLng] = lng;
    this[kPicture] = sharedPicture(icon);
    this[kListeners] = null;
    this[kOnMap] = null;
    this[kStoreSlot] = null;
}
makeTolerant(GMarker, [kListeners, kOnMap, kStoreSlot, kLat, kLng, kPicture]);

defineMethods(GMarker.prototype, {
    openInfoWindowHtml: function (html) {
        var map = this[kOnMap];
        if (!map || this[kLat] === null)
            return;
        // The window points at the icon's info window anchor; Leaflet's
        // popups point 7 pixels above their own offset.
        var picture = this[kPicture];
        var offset = [picture.windowAnchor[0] - picture.anchor[0], 7 + picture.windowAnchor[1] - picture.anchor[1]];
        L.popup({ maxWidth: 320, offset: offset })
            .setLatLng([this[kLat], this[kLng]])
            .setContent(windowContent(html))
            .openOn(map.leaflet);
    },
    getPoint: function () {
        return this[kLat] === null ? null : new GPoint(this[kLng], this[kLat]);
    }
});

// Markers made with the same icon share one picture while the icon's fields
// stay the same.
var pictureFields = ["image", "shadow", "iconSize", "shadowSize", "iconAnchor", "infoWindowAnchor"];
var picturesOfIcons = typeof WeakMap === "function" ? new WeakMap() : null;
var defaultPicture = null;

function sharedPicture(icon) {
    if (!icon || typeof icon !== "object" || !picturesOfIcons)
        return defaultPicture || (defaultPicture = pictureOfIcon(null, leafletImages));
    var known = picturesOfIcons.get(icon);
    if (known && sameFields(known.fields, icon))
        return known.picture;
    known = {
        fields: pictureFields.map(function (field) {
            return icon[field];
        }),
        picture: pictureOfIcon(icon, leafletImages)
    };
    picturesOfIcons.set(icon, known);
    return known.picture;
}

function sameFields(fields, icon) {
    for (var i = 0; i < pictureFields.length; ++i) {
        if (fields[i] !== icon[pictureFields[i]])
            return false;
    }
    return true;
}
