// The list of the access points in view: the keyboard's and the screen
// reader's way to every access point, in place of a tab stop per marker.
// One row per access point, with its class's picture, name, class, channel
// and signal, sorted by signal or by name. Only the rows in the list's
// window exist (a view can hold a million); the list is one tab stop, a
// listbox whose arrow keys move the active row and whose Enter opens that
// access point's pop-up.
//
// The list is made only while it is open, from the typed columns, so that a
// page that nobody lists costs nothing more; it follows the map and the
// filters when they settle.
//
// `actions`: rowsInView() for the shown access points in view, in any
// order; open(row) opens its pop-up.

import { element, formatCount, replaceChildren } from "./page-elements.js";
import { rowsInOrder } from "./in-view-order.js";

var kRowHeight = 40;
var kExtraRows = 4;

export function AccessPointList(points, icons, actions) {
    this.points = points;
    this.icons = icons;
    this.actions = actions;
    this.rows = new Uint32Array(0);
    this.active = -1;
    this.by = "signal";
    this.isOpen = false;
    var list = this;
    this.toggle = element("button", { type: "button", id: "in-view-toggle", "aria-expanded": "false",
        "aria-controls": "in-view-body" }, ["List the access points in view"]);
    this.toggle.addEventListener("click", function () {
        list.setOpen(!list.isOpen);
    });
    var sort = element("select", { id: "in-view-sort" }, [element("option", { value: "signal" }, ["signal"]),
        element("option", { value: "name" }, ["name"])]);
    sort.addEventListener("change", function () {
        list.by = sort.value;
        list.refresh();
    });
    this.summary = element("p", { id: "in-view-count", "aria-live": "polite" });
    this.spacer = element("div", { class: "in-view-spacer" });
    this.box = element("div", { id: "in-view", role: "listbox", tabindex: "0", "aria-label": "Access points in view" },
        [this.spacer]);
    this.box.addEventListener("scroll", function () {
        list.draw();
    });
    this.box.addEventListener("keydown", function (event) {
        list.onKey(event);
    });
    this.body = element("div", { id: "in-view-body", hidden: true }, [
        element("div", { class: "field" }, [element("label", { for: "in-view-sort" }, ["Sort by"]), sort]), this.summary,
        this.box]);
    this.root = element("section", { "aria-labelledby": "in-view-title" }, [
        element("h2", { id: "in-view-title" }, ["In view"]), this.toggle, this.body]);
}

AccessPointList.prototype.setOpen = function (open) {
    this.isOpen = open;
    this.toggle.setAttribute("aria-expanded", String(open));
    this.toggle.textContent = open ? "Hide the list" : "List the access points in view";
    this.body.hidden = !open;
    this.refresh();
};

// The map moved or the filters changed: the rows anew, if the list is open.
// The active access point stays active while it is in the list, as when a
// pop-up opened from the list pans the map.
AccessPointList.prototype.refresh = function () {
    if (!this.isOpen)
        return;
    var activeRow = this.active >= 0 ? this.rows[this.active] : -1;
    this.rows = rowsInOrder(this.points, this.actions.rowsInView(), this.by);
    this.summary.textContent = formatCount(this.rows.length) + (this.rows.length === 1 ? " access point" :
        " access points") + " in view, by " + this.by;
    this.spacer.style.height = this.rows.length * kRowHeight + "px";
    var at = activeRow >= 0 ? this.rows.indexOf(activeRow) : -1;
    if (at >= 0) {
        this.setActive(at);
        return;
    }
    this.active = this.rows.length > 0 ? 0 : -1;
    this.box.scrollTop = 0;
    this.draw();
};

// Makes the rows in the list's window, and the active one.
AccessPointList.prototype.draw = function () {
    var height = this.box.clientHeight || 8 * kRowHeight;
    var first = Math.max(0, Math.floor(this.box.scrollTop / kRowHeight) - kExtraRows);
    var last = Math.min(this.rows.length, Math.ceil((this.box.scrollTop + height) / kRowHeight) + kExtraRows);
    var made = [];
    for (var at = first; at < last; ++at)
        made.push(this.rowElement(at));
    if (this.active >= 0 && (this.active < first || this.active >= last))
        made.push(this.rowElement(this.active));
    replaceChildren(this.spacer, made);
    if (this.active >= 0)
        this.box.setAttribute("aria-activedescendant", "in-view-" + this.active);
    else
        this.box.removeAttribute("aria-activedescendant");
};

AccessPointList.prototype.rowElement = function (at) {
    var points = this.points;
    var list = this;
    var row = this.rows[at];
    var apClass = points.classes[points.classOf[row]];
    var channel = points.channel[row];
    var signal = points.signal[row];
    var facts = apClass.label + (isNaN(channel) ? "" : ", channel " + channel) +
        (isNaN(signal) ? "" : ", " + signal + " dBm") + (points.watched[row] ? ", watched" : "");
    var made = element("div", { id: "in-view-" + at, role: "option", class: "in-view-row",
        "aria-selected": String(at === this.active), "aria-posinset": at + 1, "aria-setsize": this.rows.length }, [
        element("img", { src: this.icons[points.classOf[row]], alt: "", class: "in-view-icon" }),
        element("span", { class: "in-view-text" }, [element("bdi", { class: "in-view-name" }, [points.title(row)]),
            element("span", { class: "in-view-facts" }, [element("span", { class: "visually-hidden" }, [", "]), facts])])]);
    made.style.top = at * kRowHeight + "px";
    made.addEventListener("click", function () {
        list.setActive(at);
        list.actions.open(row);
    });
    return made;
};

AccessPointList.prototype.setActive = function (at) {
    if (this.rows.length === 0)
        return;
    this.active = Math.max(0, Math.min(this.rows.length - 1, at));
    var top = this.active * kRowHeight;
    if (top < this.box.scrollTop)
        this.box.scrollTop = top;
    else if (top + kRowHeight > this.box.scrollTop + this.box.clientHeight)
        this.box.scrollTop = top + kRowHeight - this.box.clientHeight;
    this.draw();
};

AccessPointList.prototype.onKey = function (event) {
    var page = Math.max(1, Math.floor(this.box.clientHeight / kRowHeight) - 1);
    var moves = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page };
    if (event.key in moves)
        this.setActive(this.active + moves[event.key]);
    else if (event.key === "Home")
        this.setActive(0);
    else if (event.key === "End")
        this.setActive(this.rows.length - 1);
    else if ((event.key === "Enter" || event.key === " ") && this.active >= 0)
        this.actions.open(this.rows[this.active]);
    else
        return;
    event.preventDefault();
};
