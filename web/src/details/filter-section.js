// The panel's filters: bands, minimum signal, the days first seen, vendor,
// random MACs and, when the watch list named any, watched only. They say what they can do with the log at hand: the
// days range over those the log gives, and without any times they are
// off, with the reason beside them; a range whose first day comes after its
// last says so rather than show nothing without a word.
//
// `settings`: the FilterSettings they change; `changed()` hears each
// change; `dayRange`: { first, last } of the log's days, or null;
// `watchedCount`: how many access points the watch list named.

import { kBands } from "./access-point-filter.js";
import { element, formatCount } from "./page-elements.js";

var kAnySignal = -101;

function labelled(id, text, control) {
    return element("div", { class: "field" }, [element("label", { for: id }, [text]), control]);
}

export function FilterSection(settings, dayRange, watchedCount, changed) {
    this.settings = settings;
    this.changed = changed;
    this.resets = [];
    this.root = element("section", { "aria-labelledby": "filters-title" }, [element("h2", { id: "filters-title" },
        ["Filters"]), this.bands(), this.signal(), this.days(dayRange), this.vendor(), this.randomMacs(),
        watchedCount > 0 ? this.watchedOnly(watchedCount) : null]);
}

// `reset()` puts a filter kept elsewhere, as the legend's, back with these.
FilterSection.prototype.onReset = function (reset) {
    this.resets.push(reset);
};

// Puts every filter back to showing everything.
FilterSection.prototype.reset = function () {
    this.resets.forEach(function (reset) {
        reset();
    });
};

FilterSection.prototype.bands = function () {
    var section = this;
    var boxes = kBands.map(function (band, index) {
        var box = element("input", { type: "checkbox", checked: true, "data-band": band.key });
        box.addEventListener("change", function () {
            section.settings.bandShown[index] = box.checked;
            section.changed();
        });
        section.onReset(function () {
            box.checked = section.settings.bandShown[index] = true;
        });
        return element("label", { class: "band" }, [box, band.label]);
    });
    return element("fieldset", {}, [element("legend", {}, ["Band"])].concat(boxes));
};

FilterSection.prototype.signal = function () {
    var section = this;
    var text = element("output", { id: "min-signal-value", for: "min-signal" }, ["any"]);
    var signal = element("input", { type: "range", id: "min-signal", min: kAnySignal, max: -20, step: 1, value: kAnySignal,
        "aria-valuetext": "any" });
    var show = function () {
        var value = Number(signal.value);
        section.settings.minSignal = value <= kAnySignal ? null : value;
        var shown = section.settings.minSignal === null ? "any" : value + " dBm";
        text.textContent = shown;
        signal.setAttribute("aria-valuetext", shown);
    };
    signal.addEventListener("input", function () {
        show();
        section.changed();
    });
    this.onReset(function () {
        signal.value = kAnySignal;
        show();
    });
    return element("div", { class: "field" }, [element("label", { for: "min-signal" }, ["Minimum signal: ", text]), signal]);
};

FilterSection.prototype.days = function (dayRange) {
    var section = this;
    var settings = this.settings;
    var limits = dayRange ? { min: dayRange.first, max: dayRange.last } : { disabled: true };
    var note = element("p", { id: "first-seen-note", class: "note", "aria-live": "polite" }, [dayRange ? "" :
        "Off: this log gives no times"]);
    var from = element("input", Object.assign({ type: "date", id: "first-seen-from", "aria-describedby": "first-seen-note" },
        limits));
    var to = element("input", Object.assign({ type: "date", id: "first-seen-to", "aria-describedby": "first-seen-note" },
        limits));
    var show = function () {
        settings.from = from.value;
        settings.to = to.value;
        var reversed = from.value !== "" && to.value !== "" && from.value > to.value;
        [from, to].forEach(function (input) {
            input.setAttribute("aria-invalid", String(reversed));
        });
        if (dayRange)
            note.textContent = reversed ? "From " + from.value + " comes after To " + to.value + ": no day lies between" :
                "The log's days: " + dayRange.first + " to " + dayRange.last;
    };
    [from, to].forEach(function (input) {
        input.addEventListener("change", function () {
            show();
            section.changed();
        });
    });
    this.onReset(function () {
        from.value = to.value = "";
        show();
    });
    show();
    return element("fieldset", {}, [element("legend", {}, ["First seen"]), labelled("first-seen-from", "From", from),
        labelled("first-seen-to", "To", to), note]);
};

FilterSection.prototype.vendor = function () {
    var section = this;
    var vendor = element("input", { type: "text", id: "vendor", autocomplete: "off" });
    vendor.addEventListener("input", function () {
        section.settings.vendor = vendor.value;
        section.changed();
    });
    this.onReset(function () {
        vendor.value = section.settings.vendor = "";
    });
    return labelled("vendor", "Vendor", vendor);
};

// A box that sets the flag `setting`, unticked by a reset; `label`: what
// follows the box.
FilterSection.prototype.flag = function (id, setting, label) {
    var section = this;
    var box = element("input", { type: "checkbox", id: id });
    box.addEventListener("change", function () {
        section.settings[setting] = box.checked;
        section.changed();
    });
    this.onReset(function () {
        box.checked = section.settings[setting] = false;
    });
    return element("label", { class: "check" }, [box].concat(label));
};

FilterSection.prototype.randomMacs = function () {
    return this.flag("hide-random", "hideRandomMacs", ["Hide random MACs"]);
};

// The ring beside the box is the one drawn round watched markers.
FilterSection.prototype.watchedOnly = function (watchedCount) {
    return this.flag("watched-only", "watchedOnly", [element("span", { class: "watched-ring", "aria-hidden": "true" }),
        "Watched only (" + formatCount(watchedCount) + ")"]);
};
