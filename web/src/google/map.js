// GMap: the map on a page's element, with its tiles, controls and markers.
// Every element holds at most one map; GMap objects made on the same element
// share it, as the page's unload script relies on.

import { MarkerLayer } from "../shared/marker-layer.js";
import { kMaxZoom } from "../shared/world.js";
import { controlMakers, kControlKind } from "./controls.js";
import { GEvent, hearKeptListeners, kListeners } from "./events.js";
import { leafletZoom, pageLevel } from "./levels.js";
import { hookLeafletEvent, kHooks } from "./map-events.js";
import { MarkerStore } from "./marker-store.js";
import { GMarker, kLat, kLng, kOnMap, kPicture } from "./marker.js";
import { defineMethods, ignoredCall, makeTolerant, warn, windowContent } from "./support.js";
import { latLngOf, pointOf } from "./values.js";

var kMapState = typeof Symbol === "function" ? Symbol("mapState") : "__tarnivoMapState";
var mapStates = typeof WeakMap === "function" ? new WeakMap() : null;

// What the marker layer does with a map's markers: the page hears of them
// through their events.
var markerActions = {
    press: function (marker) {
        GEvent.trigger(marker, "click");
    },
    hover: function (marker, entered) {
        GEvent.trigger(marker, entered ? "mouseover" : "mouseout");
    },
    label: function () {
        return "Marker";
    }
};

function createMapState(container) {
    var state = { leaflet: null, markers: null, layer: null, controls: [], viewSet: false };
    if (!container || container.nodeType !== 1)
        return state;
    try {
        var leaflet = L.map(container, { zoomControl: false, maxZoom: kMaxZoom });
        L.tileLayer(tileSource.url, { attribution: tileSource.attribution, maxZoom: kMaxZoom }).addTo(leaflet);
        state.markers = new MarkerStore(KDBush, function () {
            if (state.layer)
                state.layer.redrawSoon();
        });
        state.layer = new MarkerLayer(state.markers, markerActions).addTo(leaflet);
        state.leaflet = leaflet;
        // A page that never centres its map still shows the world.
        window.setTimeout(function () {
            if (!state.viewSet)
                leaflet.setView([20, 0], 1);
        }, 0);
    } catch (error) {
        warn("GMap", error);
    }
    return state;
}

export function GMap(container) {
    if (!(this instanceof GMap))
        return new GMap(container);
    var state = mapStates && container && typeof container === "object" ? mapStates.get(container) : null;
    if (!state) {
        state = createMapState(container);
        if (mapStates && state.leaflet)
            mapStates.set(container, state);
    }
    this[kMapState] = state;
}
makeTolerant(GMap, [kListeners, kHooks, kMapState]);

// A map passes on a Leaflet event once the page listens for it.
hearKeptListeners(function (source, name) {
    if (source instanceof GMap)
        hookLeafletEvent(source, source[kMapState].leaflet, name);
});

defineMethods(GMap.prototype, {
    centerAndZoom: function (point, level) {
        var state = this[kMapState];
        var position = latLngOf(point);
        var zoom = leafletZoom(level);
        if (!state.leaflet || !position)
            return;
        state.leaflet.setView(position, zoom === null ? state.leaflet.getZoom() || 0 : zoom, { animate: false });
        state.viewSet = true;
    },
    // Kept on purpose: the map jumps to the level, as the old API's did,
    // rather than animating the way Leaflet's own controls do.
    zoomTo: function (level) {
        var state = this[kMapState];
        var zoom = leafletZoom(level);
        if (state.leaflet && zoom !== null && state.viewSet)
            state.leaflet.setZoom(zoom, { animate: false });
    },
    getCenterLatLng: function () {
        var state = this[kMapState];
        return state.leaflet && state.viewSet ? pointOf(state.leaflet.getCenter()) : null;
    },
    getZoomLevel: function () {
        var state = this[kMapState];
        return state.leaflet && state.viewSet ? pageLevel(state.leaflet.getZoom()) : null;
    },
    addOverlay: function (overlay) {
        var state = this[kMapState];
        if (!state.markers || !(overlay instanceof GMarker) || overlay[kLat] === null || overlay[kOnMap] === state)
            return;
        if (overlay[kOnMap])
            overlay[kOnMap].markers.remove(overlay);
        overlay[kOnMap] = state;
        state.markers.add(overlay, overlay[kLat], overlay[kLng], overlay[kPicture]);
    },
    removeOverlay: function (overlay) {
        var state = this[kMapState];
        if (overlay instanceof GMarker && overlay[kOnMap] === state) {
            state.markers.remove(overlay);
            overlay[kOnMap] = null;
        }
    },
    clearOverlays: function () {
        var state = this[kMapState];
        if (!state.markers)
            return;
        state.markers.markers.forEach(function (marker) {
            if (marker)
                marker[kOnMap] = null;
        });
        state.markers.clear();
    },
    openInfoWindowHtml: function (point, html) {
        var state = this[kMapState];
        var position = latLngOf(point);
        if (state.leaflet && position)
            L.popup({ maxWidth: 320 }).setLatLng(position).setContent(windowContent(html)).openOn(state.leaflet);
    },
    closeInfoWindow: function () {
        var state = this[kMapState];
        if (state.leaflet)
            state.leaflet.closePopup();
    },
    addControl: function (control) {
        var state = this[kMapState];
        var kind = control && control[kControlKind];
        if (!state.leaflet || !kind)
            return;
        for (var i = 0; i < state.controls.length; ++i) {
            if (state.controls[i].control === control)
                return;
        }
        var leafletControl = controlMakers[kind]();
        if (leafletControl)
            leafletControl.addTo(state.leaflet);
        state.controls.push({ control: control, kind: kind, leaflet: leafletControl });
    },
    // Removes the control given or, when that one was never added (as with a
    // control made just for this call), one of the same kind.
    removeControl: function (control) {
        var state = this[kMapState];
        var kind = control && control[kControlKind];
        if (!kind)
            return;
        var index = -1;
        for (var i = 0; i < state.controls.length; ++i) {
            if (state.controls[i].control === control) {
                index = i;
                break;
            }
            if (index < 0 && state.controls[i].kind === kind)
                index = i;
        }
        if (index < 0)
            return;
        var entry = state.controls.splice(index, 1)[0];
        if (entry.leaflet)
            entry.leaflet.remove();
    },
    // There is one map type, so there is nothing to set.
    setMapType: ignoredCall
});
