// GEvent: listeners on maps and markers, and on DOM nodes as the old API
// allowed. Maps and markers keep their listeners under kListeners; map
// events come from Leaflet, marker events from the marker layer.

var kListeners = typeof Symbol === "function" ? Symbol("listeners") : "__tarnivoListeners";
// The Leaflet map behind an API object, if any.
var kLeafletMap = typeof Symbol === "function" ? Symbol("leafletMap") : "__tarnivoLeafletMap";

// The old API's map events, the Leaflet events that raise them, and the
// arguments the old API passed to its listeners.
var leafletMapEvents = {
    click: { name: "click", args: function (event) { return [null, pointOf(event.latlng)]; } },
    dblclick: { name: "dblclick", args: noArguments },
    movestart: { name: "movestart", args: noArguments },
    move: { name: "move", args: noArguments },
    moveend: { name: "moveend", args: noArguments },
    dragstart: { name: "dragstart", args: noArguments },
    dragend: { name: "dragend", args: noArguments },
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

function pointOf(latLng) {
    return latLng ? new GPoint(latLng.lng, latLng.lat) : null;
}

// The listener lists of an API object by event name, or null for anything
// else. `create` makes them when missing.
function listenersOf(source, create) {
    if (!source || (typeof source !== "object" && typeof source !== "function") || !(kListeners in source))
        return null;
    if (!source[kListeners] && create)
        source[kListeners] = {};
    return source[kListeners];
}

// Makes a Leaflet map raise the old API's event on the page's map object,
// once per map object and event.
function hookLeafletEvent(source, name) {
    var mapping = leafletMapEvents[name];
    var leaflet = source[kLeafletMap] && source[kLeafletMap]();
    var lists = source[kListeners];
    if (!mapping || !leaflet || (lists.hooked && lists.hooked[name]))
        return;
    lists.hooked = lists.hooked || {};
    var hook = (lists.hooked[name] = { lastLevel: name === "zoom" ? source.getZoomLevel() : null });
    leaflet.on(mapping.name, function (event) {
        GEvent.trigger.apply(GEvent, [source, name].concat(mapping.args(event, source, hook)));
    });
}

function GEventListener(source, name, handler) {
    this.source = source;
    this.name = name;
    this.handler = handler;
}

var GEvent = Object.create(tolerantBase);
defineMethods(GEvent, {
    addListener: function (source, name, handler) {
        if (typeof handler !== "function")
            return null;
        name = String(name);
        var listener = new GEventListener(source, name, handler);
        var lists = listenersOf(source, true);
        if (!lists) {
            if (source && typeof source.addEventListener === "function")
                source.addEventListener(name, handler);
            return listener;
        }
        (lists[name] = lists[name] || []).push(listener);
        hookLeafletEvent(source, name);
        return listener;
    },
    removeListener: function (listener) {
        if (!(listener instanceof GEventListener))
            return;
        var lists = listenersOf(listener.source, false);
        if (lists) {
            var list = lists[listener.name] || [];
            var index = list.indexOf(listener);
            if (index >= 0)
                list.splice(index, 1);
        } else if (listener.source && typeof listener.source.removeEventListener === "function") {
            listener.source.removeEventListener(listener.name, listener.handler);
        }
    },
    clearListeners: function (source, name) {
        var lists = listenersOf(source, false);
        if (lists && lists[String(name)])
            lists[String(name)] = [];
    },
    // Calls every listener, each on its own: one that throws is reported
    // and the others still run.
    trigger: function (source, name) {
        var lists = listenersOf(source, false);
        var list = lists && lists[String(name)];
        if (!list || list.length === 0)
            return;
        var args = Array.prototype.slice.call(arguments, 2);
        list.slice().forEach(function (listener) {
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
