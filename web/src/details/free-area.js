// The part of the map that the panel leaves free, as Leaflet's paddings:
// { topLeft: [x, y], bottomRight: [x, y] } in pixels. The panel stands at
// the map's right side on a wide window and across its top on a narrow one
// (details.css); the first view, the pop-ups and the flights to a chosen
// access point keep to the rest.

var kMargin = 30;

// `panel`: the panel's element; `map`: the map's.
export function freeArea(map, panel) {
    var padding = { topLeft: [kMargin, kMargin], bottomRight: [kMargin, kMargin] };
    if (!panel || panel.hidden)
        return padding;
    var mapBox = map.getBoundingClientRect();
    var box = panel.getBoundingClientRect();
    if (box.width === 0 || box.height === 0)
        return padding;
    var right = mapBox.right - box.left;
    var below = box.bottom - mapBox.top;
    // Whichever side leaves the larger free part is the side the panel holds.
    var leftOfPanel = (mapBox.width - right) * mapBox.height;
    var underPanel = mapBox.width * (mapBox.height - below);
    if (leftOfPanel >= underPanel)
        padding.bottomRight[0] = Math.max(kMargin, right + kMargin / 2);
    else
        padding.topLeft[1] = Math.max(kMargin, below + kMargin / 2);
    return padding;
}
