// Whether the markers in view stand so close that their pictures would run
// into one blob: more of them than get keys, on more different places than
// kCrowding times the picture-sized squares those places fall in. Markers
// stacked on one place, as when many access points are logged at one stop,
// do not crowd: their top picture still shows whole.

import { kKeyLimit } from "./marker-keys.js";

var kCrowdCell = 16;
var kCrowding = 4;

// `places` are the markers' map points, as [x, y] in whole world pixels.
export function crowded(places) {
    if (places.length <= kKeyLimit)
        return false;
    var seenPlaces = Object.create(null);
    var seenCells = Object.create(null);
    var placeCount = 0;
    var cellCount = 0;
    for (var i = 0; i < places.length; ++i) {
        var x = places[i][0];
        var y = places[i][1];
        var place = x + "," + y;
        if (seenPlaces[place])
            continue;
        seenPlaces[place] = true;
        ++placeCount;
        var cell = Math.floor(x / kCrowdCell) + "," + Math.floor(y / kCrowdCell);
        if (!seenCells[cell]) {
            seenCells[cell] = true;
            ++cellCount;
        }
    }
    return placeCount > kCrowding * cellCount;
}
