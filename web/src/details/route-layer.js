// The route driven as lines under the access points' markers, drawn on a
// canvas of its own (shared/canvas-layer.js) in the overlay pane, which lies
// under the markers' pane. A drive of a million access points has tens of
// thousands of lines and hundreds of thousands of vertices: they are
// projected once onto the zoom-0 world, and each draw looks only at lines
// whose boxes reach into the canvas and skips every vertex less than a
// pixel from the one drawn before it, so a far view costs about as many
// line segments as it has pixels along the route.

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
        var xs = lines.xs;
        var ys = lines.ys;
        ctx.beginPath();
        for (var line = 0; line < lines.count; ++line) {
            var box = 4 * line;
            if (lines.boxes[box] > right || lines.boxes[box + 2] < left || lines.boxes[box + 1] > bottom ||
                lines.boxes[box + 3] < top)
                continue;
            var first = lines.starts[line];
            var last = lines.starts[line + 1] - 1;
            var x = xs[first] * scale - origin.x;
            var y = ys[first] * scale - origin.y;
            ctx.moveTo(x, y);
            for (var i = first + 1; i <= last; ++i) {
                var nextX = xs[i] * scale - origin.x;
                var nextY = ys[i] * scale - origin.y;
                // The last vertex is always drawn, so that a line shorter
                // than a pixel still shows as a dot.
                if (i < last && Math.abs(nextX - x) < 1 && Math.abs(nextY - y) < 1)
                    continue;
                ctx.lineTo(nextX, nextY);
                x = nextX;
                y = nextY;
            }
        }
        ctx.strokeStyle = kRouteColour;
        ctx.globalAlpha = kRouteOpacity;
        ctx.lineWidth = kRouteWidth;
        ctx.lineCap = ctx.lineJoin = "round";
        ctx.stroke();
    }
});

// The route's layer, or null when the log gives no route.
export function routeLayer(lines) {
    var projected = projectedLines(lines);
    return projected.count === 0 ? null : new RouteLayer(projected);
}
