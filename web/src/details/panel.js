// The side panel. Its bar, always shown, holds the fold button, the counts
// and the search; its body the legend, whose entries show and hide their
// classes with the counts shown/total, the list of the access points in
// view, the filters, the route's toggle and the statistics. Folded, it
// leaves the map the window but for the bar. On a narrow screen it stands
// across the map's top as a sheet, starts folded and folds again when an
// access point is chosen, so that its pop-up is seen (details.css).
// Every control is a labelled form control, so Tab reaches it and a screen
// reader names it; every text from the log stands in a <bdi>.
//
// `actions`: filter(settings) when a filter changes, search(query) for the
// rows to list, isShown(row) whether the filters show it, choose(row) when
// a found access point is chosen, showPath(shown) when the route is
// toggled; `list`: the AccessPointList; `dayRange`: the log's days or null.

import { document } from "../shared/page.js";
import { FilterSettings } from "./access-point-filter.js";
import { kSearchLimit } from "./access-point-search.js";
import { FilterSection } from "./filter-section.js";
import { LayerToggles } from "./layer-toggles.js";
import { element, formatCount, replaceChildren } from "./page-elements.js";
import { statisticsView } from "./statistics-view.js";

var kSearchDelay = 120;
// Below this width the panel is a sheet over the map's top (details.css).
var kNarrowScreen = "(max-width: 600px)";

export function Panel(parent, points, icons, hasPath, actions, list, dayRange) {
    var panel = this;
    this.points = points;
    this.icons = icons;
    this.actions = actions;
    this.list = list;
    this.settings = new FilterSettings(points.classes.length);
    this.totals = null;
    this.filters = new FilterSection(this.settings, dayRange, points.watchedCount, function () {
        panel.changed();
    });
    var legend = this.legendSection();
    this.layers = new LayerToggles(points, this.settings, function (index) {
        return panel.legendRows[index].querySelector("input");
    }, function () {
        panel.changed();
    });
    this.body = element("div", { id: "panel-body" }, [
        this.layers.root,
        legend,
        list.root,
        this.filters.root,
        this.pathSection(hasPath),
        element("section", { "aria-labelledby": "statistics-title" }, [
            element("h2", { id: "statistics-title" }, ["Statistics"]), element("div", { id: "statistics" })])
    ]);
    this.toggle = element("button", { type: "button", id: "panel-toggle", "aria-expanded": "true",
        "aria-controls": "panel-body" }, ["Hide panel"]);
    this.toggle.addEventListener("click", function () {
        panel.setOpen(panel.toggle.getAttribute("aria-expanded") !== "true");
    });
    this.shownTotal = element("p", { id: "shown-total", "aria-live": "polite" });
    var bar = element("div", { id: "panel-bar" }, [this.toggle, this.shownTotal, this.searchSection()]);
    this.root = element("aside", { id: "panel", "aria-label": "Access points", tabindex: "-1" }, [bar, this.body]);
    parent.appendChild(this.root);
    this.foldIfNarrow();
}

Panel.prototype.setOpen = function (open) {
    this.toggle.setAttribute("aria-expanded", String(open));
    this.toggle.textContent = open ? "Hide panel" : "Show panel";
    this.body.hidden = !open;
    this.root.classList.toggle("folded", !open);
};

// A sheet over a narrow screen starts folded, and folds away from what was
// chosen in it.
Panel.prototype.foldIfNarrow = function () {
    if (window.matchMedia && window.matchMedia(kNarrowScreen).matches)
        this.setOpen(false);
};

Panel.prototype.legendSection = function () {
    var panel = this;
    var rows = this.points.classes.map(function (apClass, index) {
        var box = element("input", { type: "checkbox", checked: true, "data-class": apClass.key });
        box.addEventListener("change", function () {
            panel.settings.classShown[index] = box.checked;
            panel.changed();
        });
        panel.filters.onReset(function () {
            box.checked = panel.settings.classShown[index] = true;
        });
        return element("li", { class: apClass.key }, [element("label", {}, [box,
            element("img", { src: panel.icons[index], alt: "" }), element("span", { class: "label" }, [apClass.label]),
            element("span", { class: "count" })])]);
    });
    this.legendRows = rows;
    return element("section", { "aria-labelledby": "legend-title" }, [element("h2", { id: "legend-title" }, ["Classes"]),
        element("ul", { id: "legend" }, rows)]);
};

Panel.prototype.searchSection = function () {
    var panel = this;
    var input = element("input", { type: "search", id: "search", autocomplete: "off", placeholder: "SSID or MAC",
        "aria-label": "Search by SSID or MAC", "aria-controls": "search-results" });
    this.searchResults = element("ul", { id: "search-results", "aria-label": "Found access points" });
    this.searchNote = element("p", { id: "search-note", "aria-live": "polite" });
    var timer = null;
    input.addEventListener("input", function () {
        window.clearTimeout(timer);
        timer = window.setTimeout(function () {
            panel.showFound(input.value);
        }, kSearchDelay);
    });
    input.addEventListener("keydown", function (event) {
        if (event.key === "Enter") {
            window.clearTimeout(timer);
            panel.showFound(input.value);
        }
    });
    this.searchInput = input;
    return element("div", { id: "search-box", role: "search" }, [input, this.searchNote, this.searchResults]);
};

// Lists what the search finds; those that the filters hide are marked so,
// and the note offers to clear the filters.
Panel.prototype.showFound = function (query) {
    var panel = this;
    var points = this.points;
    var actions = this.actions;
    var rows = actions.search(query);
    var hidden = 0;
    replaceChildren(this.searchResults, rows.map(function (row) {
        var shown = actions.isShown(row);
        hidden += shown ? 0 : 1;
        var button = element("button", { type: "button", class: shown ? "found" : "found filtered" }, [
            element("bdi", { class: "found-name" }, [points.title(row)]), " ",
            element("bdi", { class: "found-mac" }, [points.address(row)]),
            shown ? null : element("span", { class: "found-hidden" }, [" (hidden by the filters)"])]);
        button.addEventListener("click", function () {
            // A pop-up over an empty spot would say nothing: the filters go.
            if (!actions.isShown(row))
                panel.clearFilters();
            panel.foldIfNarrow();
            actions.choose(row);
        });
        return element("li", {}, [button]);
    }));
    var text = query.trim() === "" ? "" : rows.length === 0 ? "Nothing found" :
        rows.length >= kSearchLimit ? "The first " + kSearchLimit + " found" : rows.length + " found";
    var note = [text];
    if (hidden > 0) {
        var clear = element("button", { type: "button", id: "search-clear-filters" }, ["Show them"]);
        clear.addEventListener("click", function () {
            panel.clearFilters();
            panel.showFound(query);
        });
        note.push(", " + hidden + " hidden by the filters. ", clear);
    }
    replaceChildren(this.searchNote, note.map(function (part) {
        return typeof part === "string" ? document.createTextNode(part) : part;
    }));
};

// Shows every access point again, at once: a search result or pop-up may
// wait for it.
Panel.prototype.clearFilters = function () {
    this.filters.reset();
    this.show(this.actions.filter(this.settings));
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
    this.layers.show(result.classCounts, totals);
    this.shownTotal.textContent = formatCount(result.shownCount) + " of " + formatCount(total) + " shown";
    replaceChildren(document.getElementById("statistics"), statisticsView(this.points, result, this.icons));
    this.list.refresh();
};
