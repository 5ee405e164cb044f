// The old API's map events, raised on the page's map object from the
// Leaflet events behind them. A map passes on a Leaflet event from when the
// first listener of its old name comes, once per map and event.

import { GEvent } from "./events.js";
import { pointOf } from "./values.js";

// The Leaflet events that a map object already passes on.
export var kHooks = typeof Symbol === "function" ? Symbol("hooks") : "__tarnivoHooks";

// The old API's map events, the Leaflet events that raise them, and the
// arguments the old API passed to its listeners.
var leafletMapEvents = {
    click: { name: "click", args: function (event) { return [null, pointOf(event.latlng)]; } },
    moveend: { name: "moveend", args: noArguments },
    infowindowopen: { name: "popupopen", args: noArguments },
    infowindowclose: { name: "popupclose", args: noArguments },
    zoom: {
        name: "zoomend",
        args: function (event, map, hook) {
            var previous = hook.lastLevel;
            hook.lastLevel = map.getZoomLevel();
            return [previous, hook.lastLevel];
        }
    }
};

function noArguments() {
    return [];
}

// Makes `leaflet`, the Leaflet map of the page's map object `map`, raise
// the old API's event `name` on `map`.
export function hookLeafletEvent(map, leaflet, name) {
    var mapping = leafletMapEvents[name];
    if (!mapping || !leaflet || (map[kHooks] && map[kHooks][name]))
        return;
    map[kHooks] = map[kHooks] || {};
    var hook = (map[kHooks][name] = { lastLevel: name === "zoom" ? map.getZoomLevel() : null });
    leaflet.on(mapping.name, function (event) {
        GEvent.trigger.apply(GEvent, [map, name].concat(mapping.args(event, map, hook)));
    });
}
