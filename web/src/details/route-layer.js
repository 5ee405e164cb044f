// The route driven as lines under the access points' markers, or null when
// the log gives none. Each line of the data is flat: lat, lon, lat, lon...
export function routeLayer(lines) {
    var drawn = [];
    (lines || []).forEach(function (line) {
        var points = [];
        for (var i = 0; i + 1 < line.length; i += 2)
            points.push([line[i], line[i + 1]]);
        if (points.length >= 2)
            drawn.push(points);
    });
    if (drawn.length === 0)
        return null;
    // On the overlay pane, which lies under the markers' pane.
    return L.polyline(drawn, { color: "#1a5fb4", weight: 3, opacity: 0.7, interactive: false,
        renderer: L.canvas({ padding: 0.2 }) });
}
