// The side panel: the legend, whose entries show and hide their classes
// with the counts shown/total, the search, the filters, the route's toggle
// and the statistics. It can be collapsed to leave the map the window.
// Every control is a labelled form control, so Tab reaches it and a screen
// reader names it.
//
// `actions`: filter(settings) when a filter changes, search(query) for the
// rows to list, choose(row) when a found access point is chosen,
// showPath(shown) when the route is toggled.

import { document } from "../shared/page.js";
import { FilterSettings, kBands } from "./access-point-filter.js";
import { kSearchLimit } from "./access-point-search.js";
import { element, formatCount, replaceChildren } from "./page-elements.js";
import { statisticsView } from "./statistics-view.js";

var kSearchDelay = 120;

export function Panel(parent, points, icons, hasPath, actions) {
    this.points = points;
    this.icons = icons;
    this.actions = actions;
    this.settings = new FilterSettings(points.classes.length);
    this.totals = null;
    var body = element("div", { id: "panel-body" }, [
        this.legendSection(),
        this.searchSection(),
        this.filterSection(),
        this.pathSection(hasPath),
        element("section", { "aria-labelledby": "statistics-title" }, [
            element("h2", { id: "statistics-title" }, ["Statistics"]), element("div", { id: "statistics" })])
    ]);
    var toggle = element("button", { type: "button", id: "panel-toggle", "aria-expanded": "true",
        "aria-controls": "panel-body" }, ["Hide panel"]);
    toggle.addEventListener("click", function () {
        var open = toggle.getAttribute("aria-expanded") !== "true";
        toggle.setAttribute("aria-expanded", String(open));
        toggle.textContent = open ? "Hide panel" : "Show panel";
        body.hidden = !open;
    });
    this.root = element("aside", { id: "panel", "aria-label": "Access points" }, [toggle, body]);
    parent.appendChild(this.root);
}

Panel.prototype.legendSection = function () {
    var panel = this;
    var rows = this.points.classes.map(function (apClass, index) {
        var box = element("input", { type: "checkbox", checked: true, "data-class": apClass.key });
        box.addEventListener("change", function () {
            panel.settings.classShown[index] = box.checked;
            panel.changed();
        });
        return element("li", { class: apClass.key }, [element("label", {}, [box,
            element("img", { src: panel.icons[index], alt: "" }), element("span", { class: "label" }, [apClass.label]),
            element("span", { class: "count" })])]);
    });
    this.legendRows = rows;
    this.shownTotal = element("p", { id: "shown-total", "aria-live": "polite" });
    return element("section", { "aria-labelledby": "legend-title" }, [element("h2", { id: "legend-title" }, ["Access points"]),
        element("ul", { id: "legend" }, rows), this.shownTotal]);
};

Panel.prototype.searchSection = function () {
    var panel = this;
    var input = element("input", { type: "search", id: "search", autocomplete: "off", placeholder: "SSID or MAC",
        "aria-controls": "search-results" });
    var results = element("ul", { id: "search-results", "aria-label": "Found access points" });
    var note = element("p", { id: "search-note", "aria-live": "polite" });
    var timer = null;
    input.addEventListener("input", function () {
        window.clearTimeout(timer);
        timer = window.setTimeout(function () {
            panel.showFound(input.value, results, note);
        }, kSearchDelay);
    });
    input.addEventListener("keydown", function (event) {
        if (event.key === "Enter") {
            window.clearTimeout(timer);
            panel.showFound(input.value, results, note);
        }
    });
    return element("section", {}, [element("h2", {}, [element("label", { for: "search" }, ["Search"])]), input, note, results]);
};

Panel.prototype.showFound = function (query, results, note) {
    var points = this.points;
    var actions = this.actions;
    var rows = actions.search(query);
    replaceChildren(results, rows.map(function (row) {
        var mac = points.text(points.mac[row]);
        var button = element("button", { type: "button", class: "found" }, [
            element("span", { class: "found-name" }, [points.title(row)]), " ", element("span", { class: "found-mac" }, [mac])]);
        button.addEventListener("click", function () {
            actions.choose(row);
        });
        return element("li", {}, [button]);
    }));
    note.textContent = query.trim() === "" ? "" : rows.length === 0 ? "Nothing found" :
        rows.length >= kSearchLimit ? "The first " + kSearchLimit + " found" : rows.length + " found";
};

function labelled(id, text, control) {
    return element("div", { class: "field" }, [element("label", { for: id }, [text]), control]);
}

Panel.prototype.filterSection = function () {
    var panel = this;
    var settings = this.settings;
    var bands = kBands.map(function (band, index) {
        var box = element("input", { type: "checkbox", checked: true, "data-band": band.key });
        box.addEventListener("change", function () {
            settings.bandShown[index] = box.checked;
            panel.changed();
        });
        return element("label", { class: "band" }, [box, band.label]);
    });
    var signalText = element("output", { id: "min-signal-value", for: "min-signal" }, ["any"]);
    var signal = element("input", { type: "range", id: "min-signal", min: -101, max: -20, step: 1, value: -101,
        "aria-valuetext": "any" });
    signal.addEventListener("input", function () {
        var value = Number(signal.value);
        settings.minSignal = value <= -101 ? null : value;
        var text = settings.minSignal === null ? "any" : value + " dBm";
        signalText.textContent = text;
        signal.setAttribute("aria-valuetext", text);
        panel.changed();
    });
    var from = element("input", { type: "date", id: "first-seen-from" });
    var to = element("input", { type: "date", id: "first-seen-to" });
    [from, to].forEach(function (input) {
        input.addEventListener("change", function () {
            settings.from = from.value;
            settings.to = to.value;
            panel.changed();
        });
    });
    var vendor = element("input", { type: "text", id: "vendor", autocomplete: "off" });
    vendor.addEventListener("input", function () {
        settings.vendor = vendor.value;
        panel.changed();
    });
    var random = element("input", { type: "checkbox", id: "hide-random" });
    random.addEventListener("change", function () {
        settings.hideRandomMacs = random.checked;
        panel.changed();
    });
    return element("section", { "aria-labelledby": "filters-title" }, [element("h2", { id: "filters-title" }, ["Filters"]),
        element("fieldset", {}, [element("legend", {}, ["Band"])].concat(bands)),
        element("div", { class: "field" }, [element("label", { for: "min-signal" }, ["Minimum signal: ", signalText]), signal]),
        element("fieldset", {}, [element("legend", {}, ["First seen"]), labelled("first-seen-from", "From", from),
            labelled("first-seen-to", "To", to)]),
        labelled("vendor", "Vendor", vendor),
        element("label", { class: "check" }, [random, "Hide random MACs"])]);
};

Panel.prototype.pathSection = function (hasPath) {
    var actions = this.actions;
    var box = element("input", { type: "checkbox", id: "show-path", checked: hasPath, disabled: !hasPath });
    box.addEventListener("change", function () {
        actions.showPath(box.checked);
    });
    return element("section", {}, [element("h2", {}, ["Route"]), element("label", { class: "check" }, [box,
        hasPath ? "Show the route driven" : "Show the route driven (none in this log)"])]);
};

// A filter changed: one pass in the next frame, however many changes came.
Panel.prototype.changed = function () {
    var panel = this;
    if (this.pending)
        return;
    this.pending = window.requestAnimationFrame(function () {
        panel.pending = null;
        panel.show(panel.actions.filter(panel.settings));
    });
};

// Shows the counts and statistics of a filter's result.
Panel.prototype.show = function (result) {
    if (!this.totals)
        this.totals = result.classCounts;
    var totals = this.totals;
    var total = 0;
    this.legendRows.forEach(function (row, index) {
        row.hidden = totals[index] === 0;
        row.querySelector(".count").textContent = formatCount(result.classCounts[index]) + "/" + formatCount(totals[index]);
        total += totals[index];
    });
    this.shownTotal.textContent = formatCount(result.shownCount) + " of " + formatCount(total) + " shown";
    replaceChildren(document.getElementById("statistics"), statisticsView(this.points, result, this.icons));
};
