// The access points as the marker layer draws them (see
// shared/marker-layer.js): their map points on the zoom-0 world, their
// class's picture, a ring for those watched, and a KDBush index built once
// over all of them. Filters never touch the index: they set which access
// points are shown, and a query leaves out the others. The first view,
// which shows every access point, needs no index: it is built when a view
// first needs it, or when the page has time after its first view.

import { pictureReach } from "../shared/marker-picture.js";
import { worldX, worldY } from "../shared/world.js";

// Of the box around every access point, the share that a view must cover
// for a scan of the shown ones to beat a query of the index.
var kScannedShare = 0.25;

export function AccessPointStore(points, pictures) {
    var count = points.count;
    this.pictures = pictures;
    this.classOf = points.classOf;
    // The watched access points' markers have a ring round their map points;
    // without any, a draw need not look.
    this.ringed = points.watchedCount > 0 ? points.watched : null;
    this.xs = new Float64Array(count);
    this.ys = new Float64Array(count);
    this.shown = new Uint8Array(count).fill(1);
    this.shownSlots = null;
    this.reach = [0, 0, 0, 0];
    pictures.forEach(function (picture) {
        var reach = pictureReach(picture);
        for (var i = 0; i < 4; ++i)
            this.reach[i] = Math.max(this.reach[i], reach[i]);
    }, this);
    // The box around every map point, in zoom-0 world units.
    this.box = [Infinity, Infinity, -Infinity, -Infinity];
    this.index = null;
    for (var slot = 0; slot < count; ++slot) {
        var x = (this.xs[slot] = worldX(points.lon[slot]));
        var y = (this.ys[slot] = worldY(points.lat[slot]));
        this.box[0] = Math.min(this.box[0], x);
        this.box[1] = Math.min(this.box[1], y);
        this.box[2] = Math.max(this.box[2], x);
        this.box[3] = Math.max(this.box[3], y);
    }
}

AccessPointStore.prototype.isEmpty = function () {
    return this.xs.length === 0;
};

// The index, built on the first call.
AccessPointStore.prototype.indexed = function () {
    if (!this.index) {
        var index = new KDBush(this.xs.length, 64, Float64Array);
        for (var slot = 0; slot < this.xs.length; ++slot)
            index.add(this.xs[slot], this.ys[slot]);
        index.finish();
        this.index = index;
    }
    return this.index;
};

AccessPointStore.prototype.pictureOf = function (slot) {
    return this.pictures[this.classOf[slot]];
};

// A click on an access point reaches its row, which is its slot.
AccessPointStore.prototype.targetOf = function (slot) {
    return slot;
};

// `shown`: one byte per access point, 1 where it is shown; `slots`: the
// slots shown, in order.
AccessPointStore.prototype.setShown = function (shown, slots) {
    this.shown = shown;
    this.shownSlots = slots;
};

// The shown access points whose map points lie in the box. A box around
// all of them, as a far view is, skips the index: every shown one is in it.
// A box over much of them is scanned: the index would hand back most slots
// one by one, which costs more than a look at each.
AccessPointStore.prototype.slotsIn = function (minX, minY, maxX, maxY) {
    var shown = this.shown;
    if (this.isEmpty())
        return [];
    var box = this.box;
    if (minX <= box[0] && minY <= box[1] && maxX >= box[2] && maxY >= box[3])
        return this.allShown();
    var common = Math.max(0, Math.min(maxX, box[2]) - Math.max(minX, box[0])) *
        Math.max(0, Math.min(maxY, box[3]) - Math.max(minY, box[1]));
    if (common >= kScannedShare * (box[2] - box[0]) * (box[3] - box[1]))
        return this.scan(minX, minY, maxX, maxY);
    var found = this.indexed().range(minX, minY, maxX, maxY);
    var slots = [];
    for (var i = 0; i < found.length; ++i) {
        if (shown[found[i]])
            slots.push(found[i]);
    }
    return slots;
};

AccessPointStore.prototype.scan = function (minX, minY, maxX, maxY) {
    var all = this.allShown();
    var xs = this.xs;
    var ys = this.ys;
    var slots = new Uint32Array(all.length);
    var found = 0;
    for (var i = 0; i < all.length; ++i) {
        var slot = all[i];
        if (xs[slot] >= minX && xs[slot] <= maxX && ys[slot] >= minY && ys[slot] <= maxY)
            slots[found++] = slot;
    }
    return slots.subarray(0, found);
};

AccessPointStore.prototype.allShown = function () {
    if (this.shownSlots)
        return this.shownSlots;
    var shown = this.shown;
    var total = 0;
    for (var slot = 0; slot < shown.length; ++slot)
        total += shown[slot];
    var slots = new Uint32Array(total);
    for (var from = 0, to = 0; from < shown.length; ++from) {
        if (shown[from])
            slots[to++] = from;
    }
    return (this.shownSlots = slots);
};
