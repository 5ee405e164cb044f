// The markers of one map, in the order they were added, with their places on
// the zoom-0 world and their pictures, and a spatial index (KDBush) to find
// those within a box. A slot is a marker's place in that order: later slots
// are drawn above earlier ones.
//
// KDBush is built once for a set of points, so markers added after it was
// built wait in a short tail that queries scan one by one; removed markers
// leave an empty slot. Both are folded in by rebuilding the index once the
// tail or the holes grow large.

import { pictureReach } from "../shared/marker-picture.js";
import { worldX, worldY } from "../shared/world.js";

export var kStoreSlot = typeof Symbol === "function" ? Symbol("storeSlot") : "__tarnivoStoreSlot";
var kLongestTail = 512;

export function MarkerStore(KDBush, onChange) {
    this.KDBush = KDBush;
    this.onChange = onChange;
    this.clear();
}

MarkerStore.prototype.clear = function () {
    this.markers = [];
    this.pictures = [];
    this.xs = new Float64Array(1024);
    this.ys = new Float64Array(1024);
    this.index = null;
    this.indexed = 0;
    this.holes = 0;
    // How far any picture reaches from its map point: left, up, right, down.
    this.reach = [0, 0, 0, 0];
    // Markers mostly come in runs of one picture, whose reach is known.
    this.lastPicture = null;
    this.onChange();
};

MarkerStore.prototype.count = function () {
    return this.markers.length - this.holes;
};

MarkerStore.prototype.add = function (marker, lat, lng, picture) {
    var slot = this.markers.length;
    if (slot === this.xs.length) {
        this.xs = grown(this.xs);
        this.ys = grown(this.ys);
    }
    this.markers.push(marker);
    this.pictures.push(picture);
    this.xs[slot] = worldX(lng);
    this.ys[slot] = worldY(lat);
    if (picture !== this.lastPicture) {
        var reach = pictureReach(picture);
        for (var i = 0; i < 4; ++i)
            this.reach[i] = Math.max(this.reach[i], reach[i]);
        this.lastPicture = picture;
    }
    marker[kStoreSlot] = slot;
    this.onChange();
};

// What the marker layer asks of a slot: its picture, and the marker itself
// as what a click on it reaches.
MarkerStore.prototype.pictureOf = function (slot) {
    return this.pictures[slot];
};

MarkerStore.prototype.targetOf = function (slot) {
    return this.markers[slot];
};

MarkerStore.prototype.remove = function (marker) {
    var slot = marker[kStoreSlot];
    if (slot === null || this.markers[slot] !== marker)
        return false;
    this.markers[slot] = null;
    marker[kStoreSlot] = null;
    ++this.holes;
    this.onChange();
    return true;
};

function grown(array) {
    var larger = new Float64Array(array.length * 2);
    larger.set(array);
    return larger;
}

// Rebuilds the index over every marker when the tail or the holes have
// grown past what a scan should bear, closing the holes first.
MarkerStore.prototype.prepare = function () {
    var total = this.markers.length;
    var tail = total - this.indexed;
    if (tail <= Math.max(kLongestTail, this.indexed >> 3) && this.holes <= Math.max(kLongestTail, total >> 2))
        return;
    if (this.holes > 0)
        this.closeHoles();
    var count = this.markers.length;
    this.index = null;
    if (count > 0) {
        var index = new this.KDBush(count, 64, Float64Array);
        for (var slot = 0; slot < count; ++slot)
            index.add(this.xs[slot], this.ys[slot]);
        index.finish();
        this.index = index;
    }
    this.indexed = count;
};

MarkerStore.prototype.closeHoles = function () {
    var to = 0;
    for (var from = 0; from < this.markers.length; ++from) {
        var marker = this.markers[from];
        if (!marker)
            continue;
        this.markers[to] = marker;
        this.pictures[to] = this.pictures[from];
        this.xs[to] = this.xs[from];
        this.ys[to] = this.ys[from];
        marker[kStoreSlot] = to;
        ++to;
    }
    this.markers.length = to;
    this.pictures.length = to;
    this.holes = 0;
};

// The slots of the markers whose map points lie in the box (zoom-0 world
// units), in drawing order.
MarkerStore.prototype.slotsIn = function (minX, minY, maxX, maxY) {
    this.prepare();
    var found = this.index ? this.index.range(minX, minY, maxX, maxY) : [];
    var slots = [];
    for (var i = 0; i < found.length; ++i) {
        if (this.markers[found[i]])
            slots.push(found[i]);
    }
    for (var slot = this.indexed; slot < this.markers.length; ++slot) {
        var x = this.xs[slot];
        var y = this.ys[slot];
        if (this.markers[slot] && x >= minX && x <= maxX && y >= minY && y <= maxY)
            slots.push(slot);
    }
    var sorted = Uint32Array.from(slots);
    sorted.sort();
    return sorted;
};
