// The access points as the marker layer draws them (see marker-layer.js):
// their map points on the zoom-0 world, their class's picture, and a KDBush
// index built once over all of them. Filters never touch the index: they
// set which access points are shown, and a query leaves out the others.

function AccessPointStore(points, pictures) {
    var count = points.count;
    this.pictures = pictures;
    this.classOf = points.classOf;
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
    if (count === 0)
        return;
    var index = new KDBush(count, 64, Float64Array);
    for (var slot = 0; slot < count; ++slot) {
        var x = (this.xs[slot] = worldX(points.lon[slot]));
        var y = (this.ys[slot] = worldY(points.lat[slot]));
        index.add(x, y);
        this.box[0] = Math.min(this.box[0], x);
        this.box[1] = Math.min(this.box[1], y);
        this.box[2] = Math.max(this.box[2], x);
        this.box[3] = Math.max(this.box[3], y);
    }
    index.finish();
    this.index = index;
}

AccessPointStore.prototype.pictureOf = function (slot) {
    return this.pictures[this.classOf[slot]];
};

// A click on an access point reaches its row, which is its slot.
AccessPointStore.prototype.targetOf = function (slot) {
    return slot;
};

// `shown`: one byte per access point, 1 where it is shown.
AccessPointStore.prototype.setShown = function (shown) {
    this.shown = shown;
    this.shownSlots = null;
};

// The shown access points whose map points lie in the box. A box around
// all of them, as a far view is, skips the index: every shown one is in it.
AccessPointStore.prototype.slotsIn = function (minX, minY, maxX, maxY) {
    var shown = this.shown;
    if (!this.index)
        return [];
    if (minX <= this.box[0] && minY <= this.box[1] && maxX >= this.box[2] && maxY >= this.box[3])
        return this.allShown();
    var found = this.index.range(minX, minY, maxX, maxY);
    var slots = [];
    for (var i = 0; i < found.length; ++i) {
        if (shown[found[i]])
            slots.push(found[i]);
    }
    return slots;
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
