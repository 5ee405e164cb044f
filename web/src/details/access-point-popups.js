// The pop-ups of the access points. A pop-up's text is made when it opens,
// from the access point's facts, as text nodes: nothing from the log is
// parsed as markup, and every text from the log stands in a <bdi>, so that
// a name that turns the writing direction around turns nothing beside it.
//
// An open pop-up is a dialog that takes the focus, so a screen reader reads
// it out; when it closes, the focus goes back to where it came from. It
// pans into the part of the map that the panel leaves free (free-area.js).

import { document } from "../shared/page.js";
import { element } from "./page-elements.js";

// The zoom, at least, at which the map shows a chosen access point that it
// flies to; the page's first view comes no closer.
export var kFlyZoom = 17;

var kPopupWidth = 320;
var kMinPopupWidth = 160;
var kPopupFrame = 50;

// `freeArea()`: the padding of the map's free part (free-area.js).
export function AccessPointPopups(leaflet, points, pictures, freeArea) {
    this.leaflet = leaflet;
    this.points = points;
    this.pictures = pictures;
    this.freeArea = freeArea;
    this.returnFocus = null;
    var popups = this;
    leaflet.on("popupclose", function (event) {
        var back = popups.returnFocus;
        popups.returnFocus = null;
        var container = event.popup.getElement();
        var focusWasInside = container && container.contains(document.activeElement);
        if (back && back.isConnected && (focusWasInside || document.activeElement === document.body))
            back.focus();
    });
}

AccessPointPopups.prototype.content = function (row) {
    var points = this.points;
    var lines = [element("strong", { id: "popup-title" }, [element("bdi", {}, [points.title(row)])])];
    points.popupLines(row).forEach(function (line) {
        lines.push(element("br"), line.label + ": ", element("bdi", {}, [line.text]));
    });
    return element("div", { class: "access-point", role: "dialog", "aria-labelledby": "popup-title", tabindex: "-1" },
        lines);
};

AccessPointPopups.prototype.open = function (row) {
    var opener = document.activeElement;
    // The window points at the icon's window anchor; Leaflet's pop-ups point
    // 7 pixels above their own offset.
    var picture = this.pictures[this.points.classOf[row]];
    var offset = [picture.windowAnchor[0] - picture.anchor[0], 7 + picture.windowAnchor[1] - picture.anchor[1]];
    var free = this.freeArea();
    var content = this.content(row);
    // A phone's free part is narrower than a pop-up's usual width; the
    // pop-up's frame and margins take kPopupFrame pixels more.
    var freeWidth = this.leaflet.getSize().x - free.topLeft[0] - free.bottomRight[0] - kPopupFrame;
    var popup = L.popup({ maxWidth: Math.max(kMinPopupWidth, Math.min(kPopupWidth, freeWidth)), minWidth: kMinPopupWidth,
        offset: offset, autoPanPaddingTopLeft: free.topLeft,
        autoPanPaddingBottomRight: free.bottomRight })
        .setLatLng([this.points.lat[row], this.points.lon[row]])
        .setContent(content)
        .openOn(this.leaflet);
    var close = popup.getElement() && popup.getElement().querySelector(".leaflet-popup-close-button");
    if (close)
        close.setAttribute("aria-label", "Close");
    this.returnFocus = opener && opener !== document.body ? opener : null;
    content.focus({ preventScroll: true });
    return popup;
};

// Flies to the access point and opens its pop-up there.
AccessPointPopups.prototype.flyTo = function (row) {
    var popups = this;
    var opener = document.activeElement;
    var target = L.latLng(this.points.lat[row], this.points.lon[row]);
    this.leaflet.closePopup();
    var zoom = Math.max(this.leaflet.getZoom(), kFlyZoom);
    // Into the middle of the free part, not of the window.
    var free = this.freeArea();
    var shift = L.point((free.bottomRight[0] - free.topLeft[0]) / 2, (free.bottomRight[1] - free.topLeft[1]) / 2);
    var centre = this.leaflet.unproject(this.leaflet.project(target, zoom).add(shift), zoom);
    // The flight may take the focus away (a folding panel hides what had
    // it); the pop-up gives it back to where the choice was made.
    var openThere = function () {
        if (opener && opener.isConnected)
            opener.focus({ preventScroll: true });
        popups.open(row);
    };
    if (this.leaflet.getZoom() === zoom && this.leaflet.getCenter().distanceTo(centre) < 0.01) {
        openThere();
        return;
    }
    this.leaflet.once("moveend", openThere);
    this.leaflet.flyTo(centre, zoom, { duration: 0.8 });
};
