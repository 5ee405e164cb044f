// Zoom levels of the old API count the other way round from Leaflet's: 0 is
// closest and 17 shows the whole world, so the pages' level 3 is Leaflet's
// zoom 14.

import { kMaxZoom } from "../shared/world.js";
import { number } from "./support.js";

var kWorldLevel = 17;

// The Leaflet zoom of a page's level, or null when the level is no number.
export function leafletZoom(level) {
    var zoom = number(level);
    if (zoom === null)
        return null;
    return Math.max(0, Math.min(kMaxZoom, Math.round(kWorldLevel - zoom)));
}

export function pageLevel(zoom) {
    return kWorldLevel - zoom;
}
