// Keyboard access to the markers in view: while few enough are in view, each
// gets an invisible element above its picture that Tab reaches and Enter or
// Space clicks, as Leaflet's own markers could be. Pointer events pass
// through these elements to the canvas below. Beyond kKeyLimit markers the
// elements would cost more than they help and none are made.

import { document } from "./page.js";

export var kKeyLimit = 100;

// `press(marker)` clicks a marker; `label(marker)` names it.
export function MarkerKeys(press, label) {
    this._press = press;
    this._label = label;
    this._pane = null;
    this._elements = typeof Map === "function" ? new Map() : null;
}

MarkerKeys.prototype.attach = function (parent) {
    // Hidden while Leaflet animates a zoom, as the pictures move beneath.
    this._pane = L.DomUtil.create("div", "leaflet-zoom-hide", parent);
};

MarkerKeys.prototype.detach = function () {
    L.DomUtil.remove(this._pane);
    this._pane = null;
    if (this._elements)
        this._elements.clear();
};

// Gives each of `targets` ({marker, box} in layer pixels, in drawing order)
// its element, keeping the element of a marker that stays in view so that
// its focus survives the redraw.
MarkerKeys.prototype.show = function (targets) {
    if (!this._pane || !this._elements)
        return;
    if (targets.length > kKeyLimit)
        targets = [];
    var previous = this._elements;
    var current = new Map();
    targets.forEach(function (target) {
        current.set(target.marker, previous.get(target.marker) || this._create(target.marker));
        previous.delete(target.marker);
    }, this);
    // Stale elements go first, so that the ones that stay need not move.
    previous.forEach(function (element) {
        L.DomUtil.remove(element);
    });
    var before = null;
    for (var i = 0; i < targets.length; ++i) {
        var element = current.get(targets[i].marker);
        var box = targets[i].box;
        element.style.left = box[0] + "px";
        element.style.top = box[1] + "px";
        element.style.width = box[2] - box[0] + "px";
        element.style.height = box[3] - box[1] + "px";
        var next = before ? before.nextSibling : this._pane.firstChild;
        if (element !== next)
            this._pane.insertBefore(element, next);
        before = element;
    }
    this._elements = current;
};

MarkerKeys.prototype._create = function (marker) {
    var press = this._press;
    var element = document.createElement("div");
    element.className = "tarnivo-marker-key";
    element.tabIndex = 0;
    element.setAttribute("role", "button");
    element.setAttribute("aria-label", this._label(marker));
    element.style.position = "absolute";
    element.style.pointerEvents = "none";
    element.addEventListener("keydown", function (event) {
        if (event.key !== "Enter" && event.key !== " ")
            return;
        event.preventDefault();
        press(marker);
    });
    return element;
};
