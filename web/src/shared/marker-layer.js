// All markers of a map on one canvas, redrawn when the map has moved or the
// markers have changed, with only the markers in view drawn. Clicks and the
// pointer are hit-tested against the pictures: the marker drawn on top, the
// last added, takes the click, and the pointer shows a hand over a marker.
//
// The layer draws from a store of slots (google/marker-store.js for the map
// API's markers, the detailed page's own for its access points): `xs` and
// `ys`, the slots' map points on the zoom-0 world; `reach`, how far any
// picture reaches from its point; `slotsIn(box)`, the slots whose points lie
// in a box, in any order; `pictureOf(slot)`; `targetOf(slot)`, what a
// click on the slot hands to `actions.press(target)`; and, if it marks any,
// `ringed`, a byte per slot, 1 where the marker gets a ring round its map
// point. Rings are drawn over every picture, so that a marked marker shows
// even in a crowd of miniatures. `actions.hover(target,
// entered)` hears the pointer come and go, and `actions.label(target)`, if
// given, names a marker for keyboard users, whose Tab then reaches the
// markers in view (marker-keys.js); a page with a way of its own to its
// markers gives none. `actions.tapReach`, if given, is how many pixels off
// its picture a click or tap may land and still take the nearest marker, for
// fingers, which are broader than the pictures.
//
// Up to kPictureLimit markers in view are drawn as their icons give them,
// shadows beneath all pictures, unless they crowd (see crowding.js). Beyond
// that, or crowded, the view would be one blob of overlapping pictures that
// takes long to draw: each marker is then drawn as a small copy of its own
// picture, and of the markers whose map points share a kMiniatureCell-pixel
// square only the one on top, so that a drive's shape and its kinds of
// markers still read while the work stays bounded.
//
// The canvas is shared/canvas-layer.js's.

import { CanvasLayer } from "./canvas-layer.js";
import { crowded } from "./crowding.js";
import { MarkerKeys } from "./marker-keys.js";
import { pictureBox, topmostAt } from "./marker-picture.js";
import { document } from "./page.js";

var kPictureLimit = 1000;
var kMiniatureScale = 0.4;
var kMiniatureCell = 10;
// The ring's radius round the map point, beyond the first of an icon's
// waves, and round a miniature's; a white edge sets it off any map.
var kRingRadius = 11;
var kMiniatureRingRadius = 6;
var kRingColour = "#c2007e";
var kRingWidth = 3;
var kRingEdge = 1;

export var MarkerLayer = CanvasLayer.extend({
    options: { padding: 0.1, pane: "markerPane" },

    initialize: function (store, actions) {
        CanvasLayer.prototype.initialize.call(this, {});
        this._store = store;
        this._actions = actions;
        this._images = {};
        this._drawn = { miniature: false, slots: null };
        this._hovered = null;
        this._keys = actions.label ? new MarkerKeys(actions.press, actions.label) : null;
    },

    onAdd: function (map) {
        CanvasLayer.prototype.onAdd.call(this, map);
        if (this._keys)
            this._keys.attach(map.getPane(this.options.pane));
    },

    onRemove: function (map) {
        if (this._keys)
            this._keys.detach();
        CanvasLayer.prototype.onRemove.call(this, map);
    },

    getEvents: function () {
        var events = CanvasLayer.prototype.getEvents.call(this);
        events.click = this._onClick;
        events.mousemove = this._onMouseMove;
        events.mouseout = this._onMouseOut;
        return events;
    },

    // Markers changed: one redraw in the next frame, however many changed.
    redrawSoon: function () {
        // The miniatures on the canvas may name slots that no longer hold them.
        if (this._drawn.miniature)
            this._drawn = { miniature: false, slots: null };
        CanvasLayer.prototype.redrawSoon.call(this);
    },

    // The map point of the marker in `slot`, in layer pixels at the zoom drawn.
    _place: function (slot) {
        var scale = Math.pow(2, this._zoom);
        var origin = this._map.getPixelOrigin();
        var store = this._store;
        return [Math.round(store.xs[slot] * scale) - origin.x, Math.round(store.ys[slot] * scale) - origin.y];
    },

    // The map points of the markers in `slots`, in world pixels at the zoom drawn.
    // (`slots` may be a typed array, whose map() would make numbers of them.)
    _worldPlaces: function (slots) {
        var origin = this._map.getPixelOrigin();
        var places = [];
        for (var i = 0; i < slots.length; ++i) {
            var place = this._place(slots[i]);
            places.push([place[0] + origin.x, place[1] + origin.y]);
        }
        return places;
    },

    // The markers whose pictures may reach into the box of layer pixels, in
    // no particular order.
    _slotsReaching: function (left, top, right, bottom) {
        var scale = Math.pow(2, this._zoom);
        var origin = this._map.getPixelOrigin();
        var reach = this._store.reach;
        return this._store.slotsIn((left + origin.x - reach[2]) / scale, (top + origin.y - reach[3]) / scale,
            (right + origin.x + reach[0]) / scale, (bottom + origin.y + reach[1]) / scale);
    },

    _draw: function () {
        var bounds = this._bounds;
        var slots = this._slotsReaching(bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
        if (slots.length <= kPictureLimit && !crowded(this._worldPlaces(slots))) {
            slots = Uint32Array.from(slots).sort();
            this._drawPictures(slots);
            this._drawRings(slots, kRingRadius);
            this._drawn = { miniature: false, slots: null };
            if (this._keys)
                this._keys.show(this._keyTargets(slots));
        } else {
            this._drawn = { miniature: true, slots: this._drawMiniatures(slots) };
            this._drawRings(slots, kMiniatureRingRadius);
            if (this._keys)
                this._keys.show([]);
        }
    },

    _drawPictures: function (slots) {
        var store = this._store;
        var places = [];
        for (var s = 0; s < slots.length; ++s)
            places.push(this._place(slots[s]));
        for (var layer = 0; layer < 2; ++layer) {
            for (var i = 0; i < slots.length; ++i) {
                var picture = store.pictureOf(slots[i]);
                var url = layer === 0 ? picture.shadow : picture.image;
                var image = url && this._image(url, picture);
                var imageSize = layer === 0 ? picture.shadowSize : picture.size;
                if (!image || !imageSize)
                    continue;
                var box = pictureBox(picture, places[i][0], places[i][1], 1);
                this._ctx.drawImage(image, box[0], box[1], imageSize[0], imageSize[1]);
            }
        }
    },

    // One path of every ring of the markers in `slots`, stroked twice.
    _drawRings: function (slots, radius) {
        var ringed = this._store.ringed;
        if (!ringed)
            return;
        var context = this._ctx;
        var any = false;
        context.beginPath();
        for (var i = 0; i < slots.length; ++i) {
            if (!ringed[slots[i]])
                continue;
            var at = this._place(slots[i]);
            context.moveTo(at[0] + radius, at[1]);
            context.arc(at[0], at[1], radius, 0, 2 * Math.PI);
            any = true;
        }
        if (!any)
            return;
        context.lineWidth = kRingWidth + 2 * kRingEdge;
        context.strokeStyle = "#ffffff";
        context.stroke();
        context.lineWidth = kRingWidth;
        context.strokeStyle = kRingColour;
        context.stroke();
    },

    // Keeps, of the markers whose map points share a cell, the one on top,
    // and draws those as small copies of their pictures; returns their slots.
    // A far view may hold every marker of a large map, so this loop makes
    // nothing per marker.
    _drawMiniatures: function (slots) {
        // The squares lie on the world's pixels, not the canvas's, so that a
        // pan keeps the same markers on top.
        var origin = this._map.getPixelOrigin();
        var bounds = this._bounds;
        var firstColumn = Math.floor((bounds.min.x + origin.x) / kMiniatureCell) - 1;
        var firstRow = Math.floor((bounds.min.y + origin.y) / kMiniatureCell) - 1;
        var columns = Math.ceil(bounds.getSize().x / kMiniatureCell) + 3;
        var rows = Math.ceil(bounds.getSize().y / kMiniatureCell) + 3;
        var topOfCell = new Int32Array(columns * rows).fill(-1);
        var scale = Math.pow(2, this._zoom);
        var xs = this._store.xs;
        var ys = this._store.ys;
        for (var i = 0; i < slots.length; ++i) {
            var slot = slots[i];
            var column = Math.floor(Math.round(xs[slot] * scale) / kMiniatureCell) - firstColumn;
            var row = Math.floor(Math.round(ys[slot] * scale) / kMiniatureCell) - firstRow;
            if (column >= 0 && column < columns && row >= 0 && row < rows && slot > topOfCell[row * columns + column])
                topOfCell[row * columns + column] = slot;
        }
        var kept = topOfCell.filter(function (slot) {
            return slot >= 0;
        });
        kept.sort();
        for (var k = 0; k < kept.length; ++k) {
            var picture = this._store.pictureOf(kept[k]);
            var miniature = this._miniature(picture);
            if (!miniature)
                continue;
            var at = this._place(kept[k]);
            this._ctx.drawImage(miniature, Math.round(at[0] - picture.anchor[0] * kMiniatureScale),
                Math.round(at[1] - picture.anchor[1] * kMiniatureScale));
        }
        return kept;
    },

    // The loaded image at `url`, or null while it loads; a redraw follows
    // its loading. An icon without a size takes the image's own.
    _image: function (url, picture) {
        var image = this._images[url];
        if (!image) {
            var layer = this;
            image = this._images[url] = new Image();
            image.onload = function () {
                layer.redrawSoon();
            };
            image.src = url;
        }
        if (!image.complete || !image.naturalWidth)
            return null;
        if (!picture.size && url === picture.image)
            picture.size = [image.naturalWidth, image.naturalHeight];
        if (!picture.shadowSize && url === picture.shadow)
            picture.shadowSize = [image.naturalWidth, image.naturalHeight];
        return image;
    },

    // The picture drawn small, once, on a canvas of its own.
    _miniature: function (picture) {
        if (picture.miniature)
            return picture.miniature;
        var image = this._image(picture.image, picture);
        if (!image)
            return null;
        var canvas = document.createElement("canvas");
        canvas.width = Math.max(1, Math.ceil(picture.size[0] * kMiniatureScale));
        canvas.height = Math.max(1, Math.ceil(picture.size[1] * kMiniatureScale));
        var context = canvas.getContext("2d");
        context.imageSmoothingQuality = "high";
        context.drawImage(image, 0, 0, canvas.width, canvas.height);
        return (picture.miniature = canvas);
    },

    // The markers that keyboard users can reach: those whose pictures lie
    // in view, as drawn.
    _keyTargets: function (slots) {
        var map = this._map;
        var view = L.bounds(map.containerPointToLayerPoint([0, 0]), map.containerPointToLayerPoint(map.getSize()));
        var targets = [];
        for (var i = 0; i < slots.length; ++i) {
            var place = this._place(slots[i]);
            var box = pictureBox(this._store.pictureOf(slots[i]), place[0], place[1], 1);
            if (box[2] > view.min.x && box[0] < view.max.x && box[3] > view.min.y && box[1] < view.max.y)
                targets.push({ marker: this._store.targetOf(slots[i]), box: box });
        }
        return targets;
    },

    // The marker whose picture, as drawn, covers the layer pixel; or null.
    markerAt: function (point) {
        if (!this._map || !this._bounds)
            return null;
        var store = this._store;
        var miniature = this._drawn.miniature;
        var scale = miniature ? kMiniatureScale : 1;
        var slots = miniature ? this._drawn.slots : this._slotsReaching(point.x, point.y, point.x, point.y);
        var slot = topmostAt(slots, point.x, point.y, this._place.bind(this), store.pictureOf.bind(store), scale);
        return slot === null ? null : store.targetOf(slot);
    },

    // Of the markers whose pictures, as drawn, lie within `reach` pixels of
    // the layer pixel, the one whose picture comes nearest; or null.
    nearestMarker: function (point, reach) {
        if (!this._map || !this._bounds)
            return null;
        var store = this._store;
        var miniature = this._drawn.miniature;
        var scale = miniature ? kMiniatureScale : 1;
        var slots = miniature ? this._drawn.slots :
            this._slotsReaching(point.x - reach, point.y - reach, point.x + reach, point.y + reach);
        var best = null;
        var bestDistance = reach;
        for (var i = 0; i < slots.length; ++i) {
            var place = this._place(slots[i]);
            var box = pictureBox(store.pictureOf(slots[i]), place[0], place[1], scale);
            var dx = Math.max(box[0] - point.x, 0, point.x - box[2]);
            var dy = Math.max(box[1] - point.y, 0, point.y - box[3]);
            var distance = Math.sqrt(dx * dx + dy * dy);
            if (distance <= bestDistance) {
                best = slots[i];
                bestDistance = distance;
            }
        }
        return best === null ? null : store.targetOf(best);
    },

    _onClick: function (event) {
        var marker = this.markerAt(event.layerPoint);
        if (marker === null && this._actions.tapReach)
            marker = this.nearestMarker(event.layerPoint, this._actions.tapReach);
        if (marker !== null)
            this._actions.press(marker);
    },

    _onMouseMove: function (event) {
        if (this._map.dragging && this._map.dragging.moving())
            return;
        this._hover(this.markerAt(event.layerPoint));
    },

    _onMouseOut: function () {
        this._hover(null);
    },

    _hover: function (marker) {
        if (marker === this._hovered)
            return;
        if (this._hovered !== null)
            this._actions.hover(this._hovered, false);
        this._hovered = marker;
        if (marker !== null)
            this._actions.hover(marker, true);
        if (this._container)
            this._container.style.cursor = marker !== null ? "pointer" : "";
    }
});
