// The first-generation map API that Tarnivo's map pages call (GMap, GPoint,
// GSize, GIcon, GMarker, GEvent and the map controls), carried out on top of
// Leaflet.
//
// tools/build-google-js.mjs wraps this function expression, together with
// Leaflet, into google.js and calls it with the Leaflet namespace, Leaflet's
// style sheet and the tile source chosen at build time. It adds nothing to
// the page's global scope except the G* names below.
//
// What the old API promised and the pages rely on:
// - GPoint(x, y) is a longitude (x) and a latitude (y), or a pixel offset.
// - Zoom levels count the other way round: 0 is closest, 17 the whole world;
//   level 3 is Leaflet's zoom 14.
// - Icon anchors are pixels from the image's top-left corner; the shadow
//   image shares the icon's top-left corner.
// - The controls may be called without "new", and a second GMap made on the
//   element of the first drives the same map.
// - No call ever throws: unknown methods do nothing, and a known one that
//   fails warns on the console and returns nothing.
(function (window, L, leafletCss, tileSource) {
    "use strict";

    var document = window.document;
    var kWorldLevel = 17;
    var kMaxZoom = 18;
    var kState = typeof Symbol === "function" ? Symbol("state") : "__tarnivoState";
    var kControlKind = typeof Symbol === "function" ? Symbol("controlKind") : "__tarnivoControlKind";

    // The folder google.js came from; Leaflet's own images lie beside it.
    var scriptElement = document.currentScript;
    var scriptFolder = scriptElement && scriptElement.src ? scriptElement.src.replace(/[?#].*$/, "").replace(/[^/]*$/, "") : "";
    var leafletImages = scriptFolder + "leaflet/images/";

    function warn(what, error) {
        if (window.console && window.console.warn)
            window.console.warn("google.js: " + what + " failed: " + (error && error.message ? error.message : error));
    }

    // Calls of methods the API does not have land here and do nothing.
    function ignoredCall() {
        return undefined;
    }

    // The object as the page sees it: reading a member it does not have gives
    // a function that does nothing, so that an unknown call never throws.
    function tolerant(target) {
        if (typeof Proxy !== "function")
            return target;
        return new Proxy(target, {
            get: function (object, key, receiver) {
                if (typeof key === "symbol" || key in object || key === "then" || key === "toJSON")
                    return Reflect.get(object, key, receiver);
                return ignoredCall;
            }
        });
    }

    // Puts the methods on a prototype, each one unable to throw.
    function defineMethods(type, methods) {
        Object.keys(methods).forEach(function (name) {
            var method = methods[name];
            type.prototype[name] = function () {
                try {
                    return method.apply(this, arguments);
                } catch (error) {
                    warn(name, error);
                    return undefined;
                }
            };
        });
    }

    function number(value) {
        var converted = typeof value === "number" ? value : parseFloat(value);
        return isFinite(converted) ? converted : null;
    }

    // A GPoint (or anything with x and y) as a Leaflet position, or null.
    function latLngOf(point) {
        if (!point)
            return null;
        var lat = number(point.y);
        var lng = number(point.x);
        return lat === null || lng === null ? null : L.latLng(lat, lng);
    }

    function pairOf(value, first, second) {
        if (!value)
            return null;
        var a = number(value[first]);
        var b = number(value[second]);
        return a === null || b === null ? null : [a, b];
    }

    function leafletZoom(level) {
        var zoom = number(level);
        if (zoom === null)
            return null;
        return Math.max(0, Math.min(kMaxZoom, Math.round(kWorldLevel - zoom)));
    }

    function injectLeafletStyle() {
        var style = document.createElement("style");
        style.setAttribute("data-source", "leaflet");
        style.textContent = leafletCss.replace(/url\(images\//g, "url(" + leafletImages);
        var head = document.head || document.getElementsByTagName("head")[0] || document.documentElement;
        head.insertBefore(style, head.firstChild);
    }

    // ---- Events ----------------------------------------------------------

    // Names of the old API's events and the Leaflet events that raise them,
    // with the arguments the old API passed to its listeners.
    var leafletEvents = {
        click: {
            name: "click",
            args: function (event, source) {
                return source instanceof GMap ? [null, pointOf(event.latlng)] : [];
            }
        },
        dblclick: { name: "dblclick", args: function () { return []; } },
        movestart: { name: "movestart", args: function () { return []; } },
        move: { name: "move", args: function () { return []; } },
        moveend: { name: "moveend", args: function () { return []; } },
        dragstart: { name: "dragstart", args: function () { return []; } },
        dragend: { name: "dragend", args: function () { return []; } },
        mouseover: { name: "mouseover", args: function () { return []; } },
        mouseout: { name: "mouseout", args: function () { return []; } },
        infowindowopen: { name: "popupopen", args: function () { return []; } },
        infowindowclose: { name: "popupclose", args: function () { return []; } },
        zoom: {
            name: "zoomend",
            args: function (event, source) {
                var previous = source[kState].lastLevel;
                var level = source.getZoomLevel();
                source[kState].lastLevel = level;
                return [previous, level];
            }
        }
    };

    function pointOf(latLng) {
        return latLng ? new GPoint(latLng.lng, latLng.lat) : null;
    }

    // The Leaflet object behind a map or a marker, if any.
    function eventTarget(source) {
        var state = source && source[kState];
        return state ? state.leaflet || state.layer || null : null;
    }

    function listenersOf(source, name, create) {
        var state = source && source[kState];
        if (!state)
            return null;
        if (!state.listeners)
            state.listeners = {};
        if (!state.listeners[name] && create)
            state.listeners[name] = [];
        return state.listeners[name] || null;
    }

    function hookLeafletEvent(source, name) {
        var state = source[kState];
        var mapping = leafletEvents[name];
        var target = eventTarget(source);
        if (!mapping || !target || (state.hooked && state.hooked[name]))
            return;
        state.hooked = state.hooked || {};
        state.hooked[name] = true;
        if (name === "zoom")
            state.lastLevel = source.getZoomLevel();
        target.on(mapping.name, function (event) {
            GEvent.trigger.apply(GEvent, [source, name].concat(mapping.args(event, source)));
        });
    }

    function GEventListener(source, name, handler) {
        this.source = source;
        this.name = name;
        this.handler = handler;
    }

    var GEvent = tolerant({
        addListener: function (source, name, handler) {
            if (typeof handler !== "function")
                return null;
            var list = listenersOf(source, String(name), true);
            if (!list) {
                if (source && typeof source.addEventListener === "function")
                    source.addEventListener(String(name), handler);
                return new GEventListener(source, String(name), handler);
            }
            var listener = new GEventListener(source, String(name), handler);
            list.push(listener);
            try {
                hookLeafletEvent(source, String(name));
            } catch (error) {
                warn("GEvent.addListener", error);
            }
            return listener;
        },
        removeListener: function (listener) {
            if (!(listener instanceof GEventListener))
                return;
            var list = listenersOf(listener.source, listener.name, false);
            if (list) {
                var index = list.indexOf(listener);
                if (index >= 0)
                    list.splice(index, 1);
            } else if (listener.source && typeof listener.source.removeEventListener === "function") {
                listener.source.removeEventListener(listener.name, listener.handler);
            }
        },
        clearListeners: function (source, name) {
            var list = listenersOf(source, String(name), false);
            if (list)
                list.length = 0;
        },
        trigger: function (source, name) {
            var list = listenersOf(source, String(name), false);
            if (!list)
                return;
            var args = Array.prototype.slice.call(arguments, 2);
            list.slice().forEach(function (listener) {
                listener.handler.apply(source, args);
            });
        },
        bind: function (source, name, object, method) {
            return GEvent.addListener(source, name, function () {
                return method.apply(object, arguments);
            });
        },
        callback: function (object, method) {
            return function () {
                return method.apply(object, arguments);
            };
        }
    });

    // ---- Points, sizes, icons --------------------------------------------

    function GPoint(x, y) {
        if (!(this instanceof GPoint))
            return new GPoint(x, y);
        this.x = x;
        this.y = y;
        return tolerant(this);
    }
    defineMethods(GPoint, {
        toString: function () {
            return "(" + this.x + ", " + this.y + ")";
        },
        equals: function (other) {
            return !!other && other.x === this.x && other.y === this.y;
        }
    });

    function GSize(width, height) {
        if (!(this instanceof GSize))
            return new GSize(width, height);
        this.width = width;
        this.height = height;
        return tolerant(this);
    }
    defineMethods(GSize, {
        toString: function () {
            return "(" + this.width + ", " + this.height + ")";
        },
        equals: function (other) {
            return !!other && other.width === this.width && other.height === this.height;
        }
    });

    var iconFields = ["image", "shadow", "iconSize", "shadowSize", "iconAnchor", "infoWindowAnchor", "printImage",
        "mozPrintImage", "printShadow", "transparent", "imageMap"];

    function GIcon(copy) {
        if (!(this instanceof GIcon))
            return new GIcon(copy);
        var icon = this;
        iconFields.forEach(function (field) {
            icon[field] = copy && copy[field] !== undefined && typeof copy[field] !== "function" ? copy[field] : null;
        });
        return tolerant(this);
    }

    // A Leaflet icon drawn as the old API drew a GIcon.
    function leafletIcon(icon) {
        if (!icon || !icon.image)
            return new L.Icon.Default();
        var size = pairOf(icon.iconSize, "width", "height");
        var anchor = pairOf(icon.iconAnchor, "x", "y") || (size ? [size[0] / 2, size[1]] : [0, 0]);
        var windowAnchor = pairOf(icon.infoWindowAnchor, "x", "y") || [anchor[0], 0];
        var options = {
            iconUrl: String(icon.image),
            iconAnchor: anchor,
            popupAnchor: [windowAnchor[0] - anchor[0], windowAnchor[1] - anchor[1]]
        };
        if (size)
            options.iconSize = size;
        if (icon.shadow) {
            options.shadowUrl = String(icon.shadow);
            options.shadowSize = pairOf(icon.shadowSize, "width", "height") || size;
            options.shadowAnchor = anchor;
        }
        return L.icon(options);
    }

    // ---- Markers ---------------------------------------------------------

    function GMarker(point, icon) {
        if (!(this instanceof GMarker))
            return new GMarker(point, icon);
        var state = { layer: null, map: null, listeners: null };
        this[kState] = state;
        try {
            var position = latLngOf(point);
            if (position)
                state.layer = L.marker(position, { icon: leafletIcon(icon), keyboard: true });
            else
                warn("GMarker", "no position");
        } catch (error) {
            warn("GMarker", error);
        }
        return tolerant(this);
    }
    defineMethods(GMarker, {
        openInfoWindowHtml: function (html) {
            var state = this[kState];
            var leaflet = state.map && state.map.leaflet;
            if (!state.layer || !leaflet || !leaflet.hasLayer(state.layer))
                return;
            // The popup belongs to the marker, which places it by the icon's
            // info window anchor.
            L.popup({ maxWidth: 320 }, state.layer)
                .setLatLng(state.layer.getLatLng())
                .setContent(html === undefined || html === null ? "" : String(html))
                .openOn(leaflet);
        },
        closeInfoWindow: function () {
            var leaflet = this[kState].map && this[kState].map.leaflet;
            if (leaflet)
                leaflet.closePopup();
        },
        getPoint: function () {
            var layer = this[kState].layer;
            return layer ? pointOf(layer.getLatLng()) : null;
        },
        setPoint: function (point) {
            var position = latLngOf(point);
            if (position && this[kState].layer)
                this[kState].layer.setLatLng(position);
        }
    });

    // ---- Controls --------------------------------------------------------

    // Each control makes its Leaflet control when it is added to a map. A map
    // type control has nothing to offer while there is one map type.
    var controlMakers = {
        GScaleControl: function () {
            return L.control.scale({ position: "bottomleft" });
        },
        GLargeMapControl: function () {
            return L.control.zoom({ position: "topleft" });
        },
        GSmallMapControl: function () {
            return L.control.zoom({ position: "topleft" });
        },
        GSmallZoomControl: function () {
            return L.control.zoom({ position: "topleft" });
        },
        GMapTypeControl: function () {
            return null;
        }
    };

    var controls = {};
    Object.keys(controlMakers).forEach(function (kind) {
        var Control = function () {
            if (!(this instanceof Control))
                return new Control();
            return tolerant(this);
        };
        Control.prototype[kControlKind] = kind;
        controls[kind] = Control;
    });

    // ---- The map ---------------------------------------------------------

    // Every element holds at most one map; GMap objects made on the same
    // element share it.
    var mapStates = typeof WeakMap === "function" ? new WeakMap() : null;

    function createMapState(container) {
        var state = { leaflet: null, overlays: [], controls: [], listeners: null, viewSet: false, mapType: null };
        if (!container || container.nodeType !== 1)
            return state;
        try {
            var leaflet = L.map(container, { zoomControl: false, maxZoom: kMaxZoom });
            L.tileLayer(tileSource.url, { attribution: tileSource.attribution, maxZoom: kMaxZoom }).addTo(leaflet);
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

    function GMap(container) {
        if (!(this instanceof GMap))
            return new GMap(container);
        var state = mapStates && container && typeof container === "object" ? mapStates.get(container) : null;
        if (!state) {
            state = createMapState(container);
            if (mapStates && state.leaflet)
                mapStates.set(container, state);
        }
        this[kState] = state;
        return tolerant(this);
    }
    defineMethods(GMap, {
        centerAndZoom: function (point, level) {
            var state = this[kState];
            var position = latLngOf(point);
            var zoom = leafletZoom(level);
            if (!state.leaflet || !position)
                return;
            state.leaflet.setView(position, zoom === null ? state.leaflet.getZoom() || 0 : zoom, { animate: false });
            state.viewSet = true;
        },
        centerAtLatLng: function (point) {
            var state = this[kState];
            var position = latLngOf(point);
            if (state.leaflet && position) {
                state.leaflet.setView(position, state.viewSet ? state.leaflet.getZoom() : leafletZoom(kWorldLevel));
                state.viewSet = true;
            }
        },
        recenterOrPanToLatLng: function (point) {
            var state = this[kState];
            var position = latLngOf(point);
            if (state.leaflet && position && state.viewSet)
                state.leaflet.panTo(position);
            else
                this.centerAtLatLng(point);
        },
        zoomTo: function (level) {
            var state = this[kState];
            var zoom = leafletZoom(level);
            if (state.leaflet && zoom !== null && state.viewSet)
                state.leaflet.setZoom(zoom);
        },
        getCenterLatLng: function () {
            var state = this[kState];
            return state.leaflet && state.viewSet ? pointOf(state.leaflet.getCenter()) : null;
        },
        getZoomLevel: function () {
            var state = this[kState];
            return state.leaflet && state.viewSet ? kWorldLevel - state.leaflet.getZoom() : null;
        },
        addOverlay: function (overlay) {
            var state = this[kState];
            var overlayState = overlay && overlay[kState];
            if (!state.leaflet || !overlayState || !overlayState.layer)
                return;
            overlayState.map = state;
            overlayState.layer.addTo(state.leaflet);
            if (state.overlays.indexOf(overlay) < 0)
                state.overlays.push(overlay);
        },
        removeOverlay: function (overlay) {
            var state = this[kState];
            var index = state.overlays.indexOf(overlay);
            if (index < 0)
                return;
            state.overlays.splice(index, 1);
            overlay[kState].layer.remove();
            overlay[kState].map = null;
        },
        clearOverlays: function () {
            var state = this[kState];
            state.overlays.forEach(function (overlay) {
                overlay[kState].layer.remove();
                overlay[kState].map = null;
            });
            state.overlays = [];
        },
        openInfoWindowHtml: function (point, html) {
            var state = this[kState];
            var position = latLngOf(point);
            if (state.leaflet && position)
                L.popup({ maxWidth: 320 }).setLatLng(position).setContent(String(html)).openOn(state.leaflet);
        },
        closeInfoWindow: function () {
            var state = this[kState];
            if (state.leaflet)
                state.leaflet.closePopup();
        },
        addControl: function (control) {
            var state = this[kState];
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
        // Removes the control given or, when that one was never added (as
        // with a control made just for this call), one of the same kind.
        removeControl: function (control) {
            var state = this[kState];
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
        setMapType: function (type) {
            if (type)
                this[kState].mapType = type;
        },
        getCurrentMapType: function () {
            return this[kState].mapType;
        }
    });

    // ---- Publish ---------------------------------------------------------

    L.Icon.Default.imagePath = leafletImages;
    if (document)
        injectLeafletStyle();

    var published = {
        GMap: GMap,
        GPoint: GPoint,
        GSize: GSize,
        GIcon: GIcon,
        GMarker: GMarker,
        GEvent: GEvent
    };
    Object.keys(controls).forEach(function (kind) {
        published[kind] = controls[kind];
    });
    Object.keys(published).forEach(function (name) {
        window[name] = published[name];
    });
})
