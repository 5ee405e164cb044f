// The route driven as lines under the access points' markers, drawn on a
// canvas of its own (shared/canvas-layer.js) in the overlay pane, which lies
// under the markers' pane. A drive of a million access points has tens of
// thousands of lines and hundreds of thousands of vertices: they are
// projected once onto the zoom-0 world, and each draw looks only at lines
// whose boxes reach into the canvas, skips every vertex less than a pixel
// from the one drawn before it, and draws a line within a pixel as a dot,
// one a pixel, so a far view costs about as many shapes as it has pixels
// along the route.

import { CanvasLayer } from "../shared/canvas-layer.js";
import { worldX, worldY } from "../shared/world.js";

var kRouteColour = "#1a5fb4";
var kRouteWidth = 3;
var kRouteOpacity = 0.7;

// The lines of the data (each flat: lat, lon, lat, lon...) as one array of
// world points, the start of each line, and each line's box.
function projectedLines(lines) {
    var vertices = 0;
    var kept = [];
    (lines || []).forEach(function (line) {
        if (line.length >= 4) {
            kept.push(line);
            vertices += line.length / 2;
        }
    });
    var xs = new Float64Array(vertices);
    var ys = new Float64Array(vertices);
    var starts = new Uint32Array(kept.length + 1);
    var boxes = new Float64Array(4 * kept.length);
    var at = 0;
    kept.forEach(function (line, index) {
        starts[index] = at;
        var left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
        for (var i = 0; i + 1 < line.length; i += 2, ++at) {
            var x = (xs[at] = worldX(line[i + 1]));
            var y = (ys[at] = worldY(line[i]));
            left = Math.min(left, x);
            top = Math.min(top, y);
            right = Math.max(right, x);
            bottom = Math.max(bottom, y);
        }
        boxes[4 * index] = left;
        boxes[4 * index + 1] = top;
        boxes[4 * index + 2] = right;
        boxes[4 * index + 3] = bottom;
    });
    starts[kept.length] = at;
    return { xs: xs, ys: ys, starts: starts, boxes: boxes, count: kept.length };
}

var RouteLayer = CanvasLayer.extend({
    options: { padding: 0.1, pane: "overlayPane" },

    initialize: function (lines) {
        CanvasLayer.prototype.initialize.call(this, {});
        this._lines = lines;
    },

    _draw: function () {
        var lines = this._lines;
        var ctx = this._ctx;
        var bounds = this._bounds;
        var scale = Math.pow(2, this._zoom);
        var origin = this._map.getPixelOrigin();
        // A line that only passes the edge still shows its width there.
        var left = (bounds.min.x + origin.x - kRouteWidth) / scale;
        var top = (bounds.min.y + origin.y - kRouteWidth) / scale;
        var right = (bounds.max.x + origin.x + kRouteWidth) / scale;
        var bottom = (bounds.max.y + origin.y + kRouteWidth) / scale;
        var dots = new Dots(bounds);
        ctx.beginPath();
        for (var line = 0; line < lines.count; ++line) {
            var box = 4 * line;
            if (lines.boxes[box] > right || lines.boxes[box + 2] < left || lines.boxes[box + 1] > bottom ||
                lines.boxes[box + 3] < top)
                continue;
            // A line within a pixel is a dot, which a far view of a drive
            // has by the thousand at one place: one is drawn.
            if ((lines.boxes[box + 2] - lines.boxes[box]) * scale < 1 &&
                (lines.boxes[box + 3] - lines.boxes[box + 1]) * scale < 1) {
                dots.add(lines.xs[lines.starts[line]] * scale - origin.x, lines.ys[lines.starts[line]] * scale - origin.y);
                continue;
            }
            this._trace(line, scale, origin);
        }
        ctx.strokeStyle = kRouteColour;
        ctx.globalAlpha = kRouteOpacity;
        ctx.lineWidth = kRouteWidth;
        ctx.lineCap = ctx.lineJoin = "round";
        ctx.stroke();
        ctx.fillStyle = kRouteColour;
        dots.fill(ctx);
    },

    // Adds the line to the path, leaving out every vertex less than a
    // pixel from the one drawn before it but the last.
    _trace: function (line, scale, origin) {
        var lines = this._lines;
        var ctx = this._ctx;
        var first = lines.starts[line];
        var last = lines.starts[line + 1] - 1;
        var x = lines.xs[first] * scale - origin.x;
        var y = lines.ys[first] * scale - origin.y;
        ctx.moveTo(x, y);
        for (var i = first + 1; i <= last; ++i) {
            var nextX = lines.xs[i] * scale - origin.x;
            var nextY = lines.ys[i] * scale - origin.y;
            if (i < last && Math.abs(nextX - x) < 1 && Math.abs(nextY - y) < 1)
                continue;
            ctx.lineTo(nextX, nextY);
            x = nextX;
            y = nextY;
        }
    }
});

// The dots of lines within a pixel, one a pixel of the canvas, drawn as
// squares of the route's width.
function Dots(bounds) {
    this._left = bounds.min.x;
    this._top = bounds.min.y;
    this._columns = Math.ceil(bounds.getSize().x) + 1;
    this._rows = Math.ceil(bounds.getSize().y) + 1;
    this._taken = new Uint8Array(this._columns * this._rows);
    this._places = [];
}

Dots.prototype.add = function (x, y) {
    var column = Math.floor(x - this._left);
    var row = Math.floor(y - this._top);
    if (column < 0 || row < 0 || column >= this._columns || row >= this._rows || this._taken[row * this._columns + column])
        return;
    this._taken[row * this._columns + column] = 1;
    this._places.push(x, y);
};

Dots.prototype.fill = function (ctx) {
    var half = kRouteWidth / 2;
    ctx.beginPath();
    for (var i = 0; i < this._places.length; i += 2)
        ctx.rect(this._places[i] - half, this._places[i + 1] - half, kRouteWidth, kRouteWidth);
    ctx.fill();
};

// The route's layer, or null when the log gives no route.
export function routeLayer(lines) {
    var projected = projectedLines(lines);
    return projected.count === 0 ? null : new RouteLayer(projected);
}
