// The detailed page: its data block decoded once, the map filling the window
// and fitted to every access point in the part that the panel leaves free,
// the access points on one canvas (shared/marker-layer.js) above the route
// driven, the panel over the map's side (its top on a narrow screen) with
// the list of the access points in view, a skip link to the panel, and a
// line when the map's images cannot load. When the first view is drawn,
// <html> gets data-ready="true", which tests and benchmarks wait for.

import { MarkerLayer } from "../shared/marker-layer.js";
import { MarkerPicture } from "../shared/marker-picture.js";
import { document, leafletImages, scriptFolder } from "../shared/page.js";
import { kMaxZoom } from "../shared/world.js";
import { AccessPointFilter } from "./access-point-filter.js";
import { AccessPointList } from "./access-point-list.js";
import { AccessPointPopups, kFlyZoom } from "./access-point-popups.js";
import { searchAccessPoints } from "./access-point-search.js";
import { AccessPointStore } from "./access-point-store.js";
import { AccessPoints } from "./access-points.js";
import { freeArea } from "./free-area.js";
import { element, formatCount } from "./page-elements.js";
import { Panel } from "./panel.js";
import { routeLayer } from "./route-layer.js";

// Each class's marker: the class's icon, its map point the dot at (4, 16).
function classPicture(apClass) {
    return new MarkerPicture(classIcon(apClass), scriptFolder + "mapfiles/dithshadow.gif", [33, 38], [33, 38], [4, 16],
        [3, 1]);
}

function classIcon(apClass) {
    return scriptFolder + "map/class-" + apClass.key + ".png";
}

// How far from a marker's picture, in pixels, a tap still takes it: a
// fingertip covers more than the small pictures. A mouse points exactly.
var kTapReach = 12;

function tapReach() {
    return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? kTapReach : 0;
}

// What each layer's transmitters are called, one and many.
var kLayerNouns = { wifi: ["access point", "access points"], bluetooth: ["Bluetooth device", "Bluetooth devices"],
    cell: ["cell tower", "cell towers"] };

// "4,361 access points", and each other layer the page holds after it, as
// the summary line counts them: ", 120 Bluetooth devices".
function countText(points) {
    // Counted by class first: a number per class is quicker to count in than
    // a property per layer, a million times.
    var perClass = new Int32Array(points.classes.length);
    for (var row = 0; row < points.count; ++row)
        ++perClass[points.classOf[row]];
    var perLayer = { wifi: 0 };
    points.classes.forEach(function (apClass, index) {
        perLayer[apClass.layer] = (perLayer[apClass.layer] || 0) + perClass[index];
    });
    return Object.keys(perLayer).filter(function (layer) {
        return layer === "wifi" || perLayer[layer] > 0;
    }).map(function (layer) {
        var nouns = kLayerNouns[layer] || [layer, layer];
        return formatCount(perLayer[layer]) + " " + nouns[perLayer[layer] === 1 ? 0 : 1];
    }).join(", ");
}

// What the window is called: the log and the count, as "wardrive_1: 4,361
// access points", so that one page among many tabs is told by its log.
function pageTitle(points) {
    var count = countText(points);
    var logs = points.logs;
    if (logs.length === 0)
        return count;
    var first = logs[0].replace(/(.)\.[^.]*$/, "$1");
    var others = logs.length - 1;
    var name = others === 0 ? first : first + " and " + others + (others === 1 ? " more log" : " more logs");
    return name + ": " + count;
}

function readData() {
    var block = document.getElementById("access-points");
    var data = JSON.parse(block.textContent);
    // The text is decoded and no longer needed.
    block.parentNode.removeChild(block);
    return data;
}

function injectStyles() {
    var head = document.head || document.documentElement;
    var leafletStyle = element("style", { "data-source": "leaflet" }, [leafletCss.replace(/url\(images\//g,
        "url(" + leafletImages)]);
    head.appendChild(leafletStyle);
    head.appendChild(element("style", { "data-source": "details" }, [pageCss]));
}

// A line over the map when its images cannot load, as offline in the field:
// the access points still show, on an empty map, and the reader knows why.
// A tile that loads takes the line away. An open pop-up, which may stand
// where the line does, puts it away until it closes.
function offlineNotice(leaflet, tiles) {
    var notice = element("p", { id: "offline-notice", role: "status", hidden: true },
        ["Map images could not load; the access points are shown without a map"]);
    var failed = false;
    var popupOpen = false;
    var show = function () {
        notice.hidden = !failed || popupOpen;
    };
    tiles.on("tileerror", function () {
        failed = true;
        show();
    });
    tiles.on("tileload", function () {
        failed = false;
        show();
    });
    leaflet.on("popupopen popupclose", function (event) {
        popupOpen = event.type === "popupopen";
        show();
    });
    return notice;
}

// Resolves when every image has loaded or failed.
function imagesLoaded(addresses) {
    return Promise.all(addresses.map(function (address) {
        return new Promise(function (done) {
            var image = new Image();
            image.onload = image.onerror = done;
            image.src = address;
        });
    }));
}

// The view of the map as data-view on its element, for tests and
// benchmarks: { zoom, center: [lat, lon] }.
function publishView(leaflet, mapElement) {
    var center = leaflet.getCenter();
    mapElement.setAttribute("data-view", JSON.stringify({ zoom: leaflet.getZoom(), center: [center.lat, center.lng] }));
}

// Fits the view to every access point, in the part of the map that the
// panel leaves free.
function fitToAccessPoints(leaflet, store, free) {
    if (store.isEmpty()) {
        leaflet.setView([20, 0], 1);
        return;
    }
    var southWest = L.CRS.EPSG3857.pointToLatLng(L.point(store.box[0], store.box[3]), 0);
    var northEast = L.CRS.EPSG3857.pointToLatLng(L.point(store.box[2], store.box[1]), 0);
    leaflet.fitBounds(L.latLngBounds(southWest, northEast), { paddingTopLeft: free.topLeft,
        paddingBottomRight: free.bottomRight, maxZoom: kFlyZoom, animate: false });
}

// The shown access points whose map points lie in the map's view.
function rowsInView(leaflet, store) {
    var bounds = leaflet.getPixelBounds();
    var scale = Math.pow(2, leaflet.getZoom());
    return store.slotsIn(bounds.min.x / scale, bounds.min.y / scale, bounds.max.x / scale, bounds.max.y / scale);
}

function startDetailsPage() {
    var data = readData();
    var points = new AccessPoints(data);
    injectStyles();
    document.title = pageTitle(points);
    document.body.appendChild(element("a", { href: "#panel", class: "skip-link" }, ["Skip to the panel"]));
    var mapElement = element("div", { id: "map", role: "region", "aria-label": "Map of the access points" });
    document.body.appendChild(mapElement);
    var leaflet = L.map(mapElement, { maxZoom: kMaxZoom, keyboard: true });
    var tiles = L.tileLayer(tileSource.url, { attribution: tileSource.attribution, maxZoom: kMaxZoom }).addTo(leaflet);
    document.body.appendChild(offlineNotice(leaflet, tiles));
    L.control.scale().addTo(leaflet);

    var pictures = points.classes.map(classPicture);
    var icons = points.classes.map(classIcon);
    var store = new AccessPointStore(points, pictures);
    var filter = new AccessPointFilter(points);
    var panel = null;
    var free = function () {
        return freeArea(mapElement, panel && panel.root);
    };
    var popups = new AccessPointPopups(leaflet, points, pictures, free);
    var path = routeLayer(points.path);
    var layer = new MarkerLayer(store, {
        press: function (row) {
            popups.open(row);
        },
        hover: function () {},
        tapReach: tapReach()
    });
    var list = new AccessPointList(points, icons, {
        rowsInView: function () {
            return rowsInView(leaflet, store);
        },
        open: function (row) {
            popups.open(row);
        }
    });
    var applyFilter = function (settings) {
        var result = filter.apply(settings);
        store.setShown(result.shown, result.shownRows);
        layer.redrawSoon();
        return result;
    };
    panel = new Panel(document.body, points, icons, path !== null, {
        filter: applyFilter,
        search: function (query) {
            return searchAccessPoints(points, query);
        },
        isShown: function (row) {
            return store.shown[row] === 1;
        },
        choose: function (row) {
            popups.flyTo(row);
        },
        showPath: function (shown) {
            if (shown)
                path.addTo(leaflet);
            else
                path.remove();
        }
    }, list, filter.dayRange());
    panel.show(applyFilter(panel.settings));
    document.addEventListener("keydown", function (event) {
        if (event.key === "Escape" && leaflet.closePopup)
            leaflet.closePopup();
    });

    leaflet.on("moveend", function () {
        publishView(leaflet, mapElement);
        list.refresh();
    });
    fitToAccessPoints(leaflet, store, free());
    publishView(leaflet, mapElement);
    if (path)
        path.addTo(leaflet);
    imagesLoaded(pictures.map(function (picture) {
        return picture.image;
    }).concat([pictures[0].shadow])).then(function () {
        layer.addTo(leaflet);
        window.requestAnimationFrame(function () {
            document.documentElement.setAttribute("data-ready", "true");
            // The index that closer views query, while nobody waits for it.
            window.setTimeout(function () {
                store.indexed();
            }, 0);
        });
    });
}

if (document)
    startDetailsPage();
