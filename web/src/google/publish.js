// Leaflet's style sheet and the API's names, put on the page last.

import { document, leafletImages } from "../shared/page.js";
import { controls } from "./controls.js";
import { GEvent } from "./events.js";
import { GMap } from "./map.js";
import { GMarker } from "./marker.js";
import { GIcon, GPoint, GSize } from "./values.js";

function injectLeafletStyle() {
    var style = document.createElement("style");
    style.setAttribute("data-source", "leaflet");
    style.textContent = leafletCss.replace(/url\(images\//g, "url(" + leafletImages);
    var head = document.head || document.getElementsByTagName("head")[0] || document.documentElement;
    head.insertBefore(style, head.firstChild);
}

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
