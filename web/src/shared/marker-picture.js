// A marker's picture, in pixels from its map point, and which picture lies
// under a pixel. The marker layer draws and hit-tests markers by these.

// The geometry of a marker's picture: image and shadow addresses, sizes
// (null while an image's own size is unknown), the map point's place in the
// image and where the marker's window points.
export function MarkerPicture(image, shadow, size, shadowSize, anchor, windowAnchor) {
    this.image = image;
    this.shadow = shadow;
    this.size = size;
    this.shadowSize = shadowSize;
    this.anchor = anchor;
    this.windowAnchor = windowAnchor;
    // The picture drawn small, made by the marker layer when first needed.
    this.miniature = null;
}

// The picture's box around its map point at (x, y), scaled by `scale`
// (1 for the picture as the icon gives it): [left, top, right, bottom].
export function pictureBox(picture, x, y, scale) {
    var size = picture.size || [0, 0];
    var left = x - picture.anchor[0] * scale;
    var top = y - picture.anchor[1] * scale;
    return [left, top, left + size[0] * scale, top + size[1] * scale];
}

// How far image and shadow reach from the map point: [left, up, right, down].
export function pictureReach(picture) {
    var size = picture.size || [0, 0];
    var shadowSize = picture.shadowSize || [0, 0];
    return [picture.anchor[0], picture.anchor[1], Math.max(size[0], shadowSize[0]) - picture.anchor[0],
        Math.max(size[1], shadowSize[1]) - picture.anchor[1]];
}

// Of the markers `ids`, the one whose picture covers the pixel (x, y) and is
// drawn on top: the last added. `place(id)` gives a marker's map point in
// pixels, `pictureOf(id)` its picture; null when no picture covers the pixel.
export function topmostAt(ids, x, y, place, pictureOf, scale) {
    var hit = null;
    for (var i = 0; i < ids.length; ++i) {
        var id = ids[i];
        if (hit !== null && id < hit)
            continue;
        var point = place(id);
        var box = pictureBox(pictureOf(id), point[0], point[1], scale);
        if (x >= box[0] && x < box[2] && y >= box[1] && y < box[3])
            hit = id;
    }
    return hit;
}
