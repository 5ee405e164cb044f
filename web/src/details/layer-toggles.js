// The panel's layers: a toggle per kind of transmitter (Wi-Fi, Bluetooth,
// cell towers) with its counts shown/total, when the page holds more than
// Wi-Fi. Each layer is the classes that name it (AccessPoints.classes), so
// a layer's toggle shows or hides its classes as their legend entries do,
// and the filter needs no notion of layers. A layer's box stays ticked
// while any of its classes is shown.

import { element, formatCount } from "./page-elements.js";

var kLayerLabels = { wifi: "Wi-Fi", bluetooth: "Bluetooth", cell: "Cell towers" };

// `settings`: the panel's FilterSettings; `legendBox(index)`: the legend's
// checkbox of a class; `changed()` after a toggle.
export function LayerToggles(points, settings, legendBox, changed) {
    var toggles = this;
    this.settings = settings;
    this.layers = [];
    points.classes.forEach(function (apClass, index) {
        var layer = toggles.layers.find(function (known) {
            return known.key === apClass.layer;
        });
        if (!layer) {
            layer = { key: apClass.layer, classes: [] };
            toggles.layers.push(layer);
        }
        layer.classes.push(index);
    });
    // A page of Wi-Fi alone has nothing to toggle.
    this.root = null;
    if (this.layers.length < 2)
        return;
    var rows = this.layers.map(function (layer) {
        layer.box = element("input", { type: "checkbox", checked: true, "data-layer": layer.key });
        layer.box.addEventListener("change", function () {
            layer.classes.forEach(function (index) {
                settings.classShown[index] = layer.box.checked;
                legendBox(index).checked = layer.box.checked;
            });
            changed();
        });
        layer.count = element("span", { class: "count" });
        return element("li", {}, [element("label", {}, [layer.box,
            element("span", { class: "label" }, [kLayerLabels[layer.key] || layer.key]), layer.count])]);
    });
    this.root = element("section", { "aria-labelledby": "layers-title" }, [
        element("h2", { id: "layers-title" }, ["Layers"]), element("ul", { id: "layers" }, rows)]);
}

// Each layer's counts, shown of total, from those of its classes.
LayerToggles.prototype.show = function (classCounts, classTotals) {
    var settings = this.settings;
    this.layers.forEach(function (layer) {
        if (!layer.box)
            return;
        var shown = 0;
        var total = 0;
        layer.classes.forEach(function (index) {
            shown += classCounts[index];
            total += classTotals[index];
        });
        layer.count.textContent = formatCount(shown) + "/" + formatCount(total);
        layer.box.checked = layer.classes.some(function (index) {
            return settings.classShown[index];
        });
    });
};
