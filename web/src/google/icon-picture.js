// A marker's picture as its GIcon describes it.

import { MarkerPicture } from "../shared/marker-picture.js";
import { pairOf } from "./support.js";

// Leaflet's own marker, for a marker made without an icon.
var kDefaultPicture = {
    image: "marker-icon.png",
    shadow: "marker-shadow.png",
    size: [25, 41],
    shadowSize: [41, 41],
    anchor: [12, 41],
    windowAnchor: [13, 7]
};

export function pictureOfIcon(icon, leafletImages) {
    if (!icon || !icon.image) {
        var d = kDefaultPicture;
        return new MarkerPicture(leafletImages + d.image, leafletImages + d.shadow, d.size, d.shadowSize, d.anchor,
            d.windowAnchor);
    }
    var size = pairOf(icon.iconSize, "width", "height");
    var anchor = pairOf(icon.iconAnchor, "x", "y") || (size ? [size[0] / 2, size[1]] : [0, 0]);
    var windowAnchor = pairOf(icon.infoWindowAnchor, "x", "y") || [anchor[0], 0];
    var shadow = icon.shadow ? String(icon.shadow) : null;
    var shadowSize = shadow ? pairOf(icon.shadowSize, "width", "height") || size : null;
    return new MarkerPicture(String(icon.image), shadow, size, shadowSize, anchor, windowAnchor);
}
