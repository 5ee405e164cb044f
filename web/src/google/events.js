// GEvent: listeners on maps and markers, and on DOM nodes as the old API
// allowed. Maps and markers keep their listeners under kListeners: nothing,
// one GEventListener, or an array of them (any events mixed), so that the
// one click listener of each of a page's many markers costs one object. Map
// events come from Leaflet (see map-events.js), marker events from the
// marker layer.

import { defineMethods, ignoredCall, tolerantBase, warn } from "./support.js";

export var kListeners = typeof Symbol === "function" ? Symbol("listeners") : "__tarnivoListeners";

// Hears of every listener that an API object keeps, with the object and the
// event's name: a map starts passing on the Leaflet event behind the name.
var listenerKept = ignoredCall;

export function hearKeptListeners(hear) {
    listenerKept = hear;
}

// Whether the source is an API object that keeps its own listeners.
function keepsListeners(source) {
    return !!source && (typeof source === "object" || typeof source === "function") && kListeners in source;
}

// The source's listeners of one event (of every event when `name` is null).
function listenersOf(source, name) {
    var kept = source[kListeners];
    var all = !kept ? [] : kept instanceof GEventListener ? [kept] : kept;
    return name === null ? all.slice() : all.filter(function (listener) {
        return listener.name === name;
    });
}

function keepListeners(source, listeners) {
    source[kListeners] = listeners.length === 0 ? null : listeners.length === 1 ? listeners[0] : listeners;
}

function GEventListener(source, name, handler) {
    this.source = source;
    this.name = name;
    this.handler = handler;
}

export var GEvent = Object.create(tolerantBase);
defineMethods(GEvent, {
    addListener: function (source, name, handler) {
        if (typeof handler !== "function")
            return null;
        name = String(name);
        var listener = new GEventListener(source, name, handler);
        if (!keepsListeners(source)) {
            if (source && typeof source.addEventListener === "function")
                source.addEventListener(name, handler);
            return listener;
        }
        var kept = source[kListeners];
        if (!kept)
            source[kListeners] = listener;
        else
            source[kListeners] = kept instanceof GEventListener ? [kept, listener] : kept.concat(listener);
        listenerKept(source, name);
        return listener;
    },
    removeListener: function (listener) {
        if (!(listener instanceof GEventListener))
            return;
        var source = listener.source;
        if (keepsListeners(source)) {
            keepListeners(source, listenersOf(source, null).filter(function (kept) {
                return kept !== listener;
            }));
        } else if (source && typeof source.removeEventListener === "function") {
            source.removeEventListener(listener.name, listener.handler);
        }
    },
    clearListeners: function (source, name) {
        if (keepsListeners(source)) {
            keepListeners(source, listenersOf(source, null).filter(function (kept) {
                return kept.name !== String(name);
            }));
        }
    },
    // Calls every listener, each on its own: one that throws is reported
    // and the others still run.
    trigger: function (source, name) {
        if (!keepsListeners(source) || !source[kListeners])
            return;
        var listeners = listenersOf(source, String(name));
        var args = Array.prototype.slice.call(arguments, 2);
        listeners.forEach(function (listener) {
            try {
                listener.handler.apply(source, args);
            } catch (error) {
                warn("a listener of \"" + name + "\"", error);
            }
        });
    },
    bind: function (source, name, object, method) {
        return GEvent.addListener(source, name, GEvent.callback(object, method));
    },
    callback: function (object, method) {
        if (typeof method !== "function")
            return ignoredCall;
        return function () {
            try {
                return method.apply(object, arguments);
            } catch (error) {
                warn("a callback", error);
                return undefined;
            }
        };
    }
});
