// The pop-ups of the access points. A pop-up's text is made when it opens,
// from the access point's facts, as text nodes: nothing from the log is
// parsed as markup.

import { document } from "../shared/page.js";
import { element } from "./page-elements.js";

// The zoom, at least, at which the map shows a chosen access point that it
// flies to; the page's first view comes no closer.
export var kFlyZoom = 17;

export function AccessPointPopups(leaflet, points, pictures) {
    this.leaflet = leaflet;
    this.points = points;
    this.pictures = pictures;
}

AccessPointPopups.prototype.content = function (row) {
    var lines = this.points.popupLines(row);
    var content = element("div", { class: "access-point" });
    lines.forEach(function (line, index) {
        if (index > 0)
            content.appendChild(element("br"));
        content.appendChild(index === 0 ? element("strong", {}, [line]) : document.createTextNode(line));
    });
    return content;
};

AccessPointPopups.prototype.open = function (row) {
    // The window points at the icon's window anchor; Leaflet's pop-ups point
    // 7 pixels above their own offset.
    var picture = this.pictures[this.points.classOf[row]];
    var offset = [picture.windowAnchor[0] - picture.anchor[0], 7 + picture.windowAnchor[1] - picture.anchor[1]];
    var popup = L.popup({ maxWidth: 320, offset: offset, autoPanPadding: [40, 40] })
        .setLatLng([this.points.lat[row], this.points.lon[row]])
        .setContent(this.content(row))
        .openOn(this.leaflet);
    var close = popup.getElement() && popup.getElement().querySelector(".leaflet-popup-close-button");
    if (close)
        close.setAttribute("aria-label", "Close");
    return popup;
};

// Flies to the access point and opens its pop-up there.
AccessPointPopups.prototype.flyTo = function (row) {
    var popups = this;
    var target = [this.points.lat[row], this.points.lon[row]];
    this.leaflet.closePopup();
    var zoom = Math.max(this.leaflet.getZoom(), kFlyZoom);
    if (this.leaflet.getZoom() === zoom && this.leaflet.getCenter().equals(target)) {
        this.open(row);
        return;
    }
    this.leaflet.once("moveend", function () {
        popups.open(row);
    });
    this.leaflet.flyTo(target, zoom, { duration: 0.8 });
};
