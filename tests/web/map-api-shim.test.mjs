// The parts of google.js's map API that need no browser, run in Node: the
// zoom mapping, the projection, the marker store and its index, hit testing
// of pictures, and calls that must never throw.
//
// Environment (set by CTest): TARNIVO_WEB_SOURCE, the web/ folder.
import assert from "node:assert/strict";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { describe, test } from "node:test";

const webSource = process.env.TARNIVO_WEB_SOURCE;
assert.ok(webSource, "TARNIVO_WEB_SOURCE is not set; run this test through ctest");
const { scriptParameters, siteScripts } = await import(pathToFileURL(join(webSource, "tools", "site-scripts.mjs")));
const { joinModules, readModules } = await import(pathToFileURL(join(webSource, "tools", "site-modules.mjs")));
const { default: KDBush } = await import(pathToFileURL(join(webSource, "node_modules", "kdbush", "index.js")));

// The modules of google.js that need neither Leaflet nor a page at load time.
const kEntry = siteScripts["google.js"].entry;
const kBrowserless = readModules(join(webSource, "src"), [kEntry])
    .filter((module) => !["shared/canvas-layer.js", "shared/marker-layer.js", kEntry].includes(module.name));

// Runs those modules in a scope of their own, as google.js does, and hands
// back the names asked for, with the warnings they write.
function loadShim(names) {
    const warnings = [];
    const window = { document: null, console: { warn: (message) => warnings.push(message) } };
    const body = `"use strict";\n${joinModules(kBrowserless)}\nreturn { ${names.join(", ")} };`;
    const scope = new Function(...scriptParameters, body)(window, undefined, KDBush, "", { url: "", attribution: "" });
    return { ...scope, warnings };
}

describe("zoom levels", () => {
    const { leafletZoom, pageLevel, worldX, worldY } = loadShim(["leafletZoom", "pageLevel", "worldX", "worldY"]);

    const cases = [
        { name: "the pages' level 3", level: 3, zoom: 14 },
        { name: "a level given as text", level: "3", zoom: 14 },
        { name: "the whole world", level: 17, zoom: 0 },
        { name: "closest", level: -1, zoom: 18 },
        { name: "closer than Leaflet goes", level: -5, zoom: 18 },
        { name: "beyond the world", level: 30, zoom: 0 },
        { name: "a fraction, rounded", level: 2.4, zoom: 15 },
        { name: "no number", level: "near", zoom: null },
        { name: "nothing", level: undefined, zoom: null },
    ];
    for (const { name, level, zoom } of cases) {
        test(`maps ${name} to Leaflet zoom ${zoom}`, () => assert.equal(leafletZoom(level), zoom));
    }

    test("maps Leaflet zooms back to the pages' levels", () => {
        assert.deepEqual([0, 14, 18].map(pageLevel), [17, 3, -1]);
    });

    test("projects as Web Mercator onto the 256-pixel world of zoom 0", () => {
        assert.deepEqual([worldX(-180), worldX(0), worldX(180)], [0, 128, 256]);
        assert.equal(worldY(0), 128);
        assert.ok(Math.abs(worldY(85.0511287798)) < 1e-9);
        assert.equal(worldY(89), worldY(85.0511287798), "latitudes beyond the map are clamped");
        assert.ok(Math.abs(worldY(-85.0511287798) - 256) < 1e-9);
        const phi = (47.7111183 * Math.PI) / 180;
        const expected = (0.5 - Math.log(Math.tan(Math.PI / 4 + phi / 2)) / (2 * Math.PI)) * 256;
        assert.ok(Math.abs(worldY(47.7111183) - expected) < 1e-9, `${worldY(47.7111183)}, expected ${expected}`);
    });
});

describe("hit testing of marker pictures", () => {
    const { topmostAt, pictureOfIcon, GIcon, GSize, GPoint } = loadShim(["topmostAt", "pictureOfIcon", "GIcon", "GSize", "GPoint"]);
    const icon = new GIcon();
    icon.image = "test.png";
    icon.iconSize = new GSize(33, 38);
    icon.iconAnchor = new GPoint(4, 16);
    const picture = pictureOfIcon(icon, "");
    // Three markers: 1 and 2 overlap, 0 stands apart.
    const places = [[100, 100], [300, 200], [310, 205]];
    const at = (x, y, scale = 1, ids = [0, 1, 2]) => topmostAt(ids, x, y, (id) => places[id], () => picture, scale);

    const cases = [
        { name: "the map point itself", x: 100, y: 100, hit: 0 },
        { name: "the picture's top-left pixel", x: 96, y: 84, hit: 0 },
        { name: "its bottom-right pixel", x: 128, y: 121, hit: 0 },
        { name: "just left of the picture", x: 95, y: 100, hit: null },
        { name: "just above it", x: 100, y: 83, hit: null },
        { name: "just right of it", x: 129, y: 100, hit: null },
        { name: "just below it", x: 100, y: 122, hit: null },
        { name: "where two pictures overlap", x: 310, y: 200, hit: 2 },
        { name: "the lower picture where it shows", x: 297, y: 186, hit: 1 },
    ];
    for (const { name, x, y, hit } of cases) {
        test(`finds ${hit === null ? "nothing" : `marker ${hit}`} at ${name}`, () => assert.equal(at(x, y), hit));
    }

    test("takes the last added whatever order the candidates come in", () => {
        assert.equal(at(310, 200, 1, [2, 1]), 2);
    });

    test("tests small pictures at their scale", () => {
        // At 0.4 the picture reaches 1.6 pixels left of and 11.6 right of its point.
        assert.equal(at(99, 100, 0.4, [0]), 0);
        assert.equal(at(98, 100, 0.4, [0]), null);
        assert.equal(at(111, 100, 0.4, [0]), 0);
        assert.equal(at(112, 100, 0.4, [0]), null);
    });
});

describe("marker pictures from icons", () => {
    const { pictureOfIcon, sharedPicture, GIcon, GSize, GPoint } = loadShim(["pictureOfIcon", "sharedPicture", "GIcon", "GSize", "GPoint"]);

    function pageIcon() {
        const icon = new GIcon();
        icon.image = "map/test.png";
        icon.shadow = "mapfiles/dithshadow.gif";
        icon.iconSize = new GSize(33, 38);
        icon.shadowSize = new GSize(33, 38);
        icon.iconAnchor = new GPoint(4, 16);
        icon.infoWindowAnchor = new GPoint(3, 1);
        return icon;
    }

    test("takes images, sizes and anchors from the icon", () => {
        assert.deepEqual({ ...pictureOfIcon(pageIcon(), "") }, {
            image: "map/test.png", shadow: "mapfiles/dithshadow.gif", size: [33, 38], shadowSize: [33, 38],
            anchor: [4, 16], windowAnchor: [3, 1], miniature: null,
        });
    });

    test("anchors an icon without anchors at its bottom centre, its window above", () => {
        const icon = new GIcon();
        icon.image = "pin.png";
        icon.iconSize = new GSize(20, 30);
        const picture = pictureOfIcon(icon, "");
        assert.deepEqual([picture.anchor, picture.windowAnchor, picture.shadow], [[10, 30], [10, 0], null]);
    });

    test("draws a marker without an icon as Leaflet's own", () => {
        const picture = pictureOfIcon(null, "site/leaflet/images/");
        assert.deepEqual([picture.image, picture.size, picture.anchor], ["site/leaflet/images/marker-icon.png", [25, 41], [12, 41]]);
    });

    test("shares one picture among the markers of an icon until the icon changes", () => {
        const icon = pageIcon();
        const first = sharedPicture(icon);
        assert.equal(sharedPicture(icon), first);
        icon.image = "map/other.png";
        const changed = sharedPicture(icon);
        assert.notEqual(changed, first);
        assert.equal(changed.image, "map/other.png");
        assert.notEqual(sharedPicture(pageIcon()), first, "another icon has a picture of its own");
    });
});

describe("crowding of the markers in view", () => {
    const { crowded, kKeyLimit } = loadShim(["crowded", "kKeyLimit"]);
    // `count` places on a square grid `spacing` world pixels apart.
    const grid = (count, spacing) =>
        Array.from({ length: count }, (_, i) => [1000 + (i % 20) * spacing, 2000 + Math.floor(i / 20) * spacing]);

    const cases = [
        { name: "a dense walk of many markers", places: grid(1000, 2), crowd: true },
        { name: "just more than get keys, packed close", places: grid(kKeyLimit + 1, 1), crowd: true },
        { name: "no more than get keys, however close", places: grid(kKeyLimit, 1), crowd: false },
        { name: "many markers standing apart", places: grid(1000, 20), crowd: false },
        { name: "many logged at one stop", places: grid(1000, 0), crowd: false },
        { name: "a few stops of many each", places: [...grid(500, 0), ...grid(500, 0).map(([x, y]) => [x + 40, y])], crowd: false },
    ];
    for (const { name, places, crowd } of cases) {
        test(`${crowd ? "finds" : "does not find"} ${name} crowded`, () => assert.equal(crowded(places), crowd));
    }
});

describe("the marker store", () => {
    const { MarkerStore, pictureOfIcon, worldX, worldY, kStoreSlot } = loadShim(["MarkerStore", "pictureOfIcon", "worldX", "worldY", "kStoreSlot"]);
    const picture = pictureOfIcon(null, "");
    const everywhere = [0, 0, 256, 256];

    function storeOf(count) {
        let changes = 0;
        const store = new MarkerStore(KDBush, () => ++changes);
        const markers = Array.from({ length: count }, (_, i) => ({ name: i }));
        markers.forEach((marker, i) => store.add(marker, (i % 170) - 85, (i % 360) - 180, picture));
        return { store, markers, changes: () => changes };
    }

    test("finds the markers in a box, in the order they were added", () => {
        const { store } = storeOf(2000);
        const box = [worldX(-10), worldY(10), worldX(10), worldY(-10)];
        const expected = [];
        for (let i = 0; i < 2000; ++i) {
            const lat = (i % 170) - 85;
            const lng = (i % 360) - 180;
            if (lat >= -10 && lat <= 10 && lng >= -10 && lng <= 10)
                expected.push(i);
        }
        assert.ok(expected.length > 0);
        assert.deepEqual([...store.slotsIn(...box)], expected);
    });

    test("finds markers added after the index was built, and leaves out removed ones", () => {
        const { store, markers } = storeOf(5000);
        assert.equal(store.slotsIn(...everywhere).length, 5000);
        const late = { name: "late" };
        store.add(late, 0, 0, picture);
        assert.equal(store.indexed, 5000, "one more marker waits in the tail");
        assert.equal(store.remove(markers[10]), true);
        assert.equal(store.remove(markers[10]), false, "a marker goes once");
        const found = [...store.slotsIn(...everywhere)];
        assert.equal(found.length, 5000);
        assert.equal(found.includes(10), false);
        assert.equal(found.at(-1), 5000);
        assert.equal(store.count(), 5000);
    });

    test("rebuilds its index without the holes once many markers are gone", () => {
        const { store, markers } = storeOf(3000);
        store.slotsIn(...everywhere);
        markers.slice(0, 2000).forEach((marker) => store.remove(marker));
        const found = [...store.slotsIn(...everywhere)];
        assert.deepEqual(found, Array.from({ length: 1000 }, (_, i) => i));
        assert.equal(store.markers[0], markers[2000]);
        assert.equal(markers[2000][kStoreSlot], 0, "a marker learns its new slot");
        assert.equal(markers[0][kStoreSlot], null);
    });

    test("empties on clear and tells of every change", () => {
        const { store, changes } = storeOf(3);
        const before = changes();
        store.clear();
        assert.equal(store.count(), 0);
        assert.deepEqual([...store.slotsIn(...everywhere)], []);
        assert.equal(changes(), before + 1);
    });

    test("knows how far its pictures reach from their map points", () => {
        const { store } = storeOf(1);
        // Leaflet's marker, 25 x 41 anchored at (12, 41), with a 41 x 41 shadow.
        assert.deepEqual(store.reach, [12, 41, 29, 0]);
    });
});

describe("calls that never throw", () => {
    const shim = loadShim(["GEvent", "GMap", "GMarker", "GPoint", "GIcon", "GSize", "windowContent", "GScaleControl: controls.GScaleControl"]);
    const { GEvent, GMap, GMarker, GPoint, warnings } = shim;

    test("GEvent.trigger calls every listener though one throws", () => {
        const marker = new GMarker(new GPoint(1, 2));
        const called = [];
        GEvent.addListener(marker, "click", () => called.push("first"));
        GEvent.addListener(marker, "click", () => {
            throw new Error("broken listener");
        });
        GEvent.addListener(marker, "click", function (value) {
            called.push(this === marker ? value : "wrong this");
        });
        assert.doesNotThrow(() => GEvent.trigger(marker, "click", "third"));
        assert.deepEqual(called, ["first", "third"]);
        assert.ok(warnings.some((warning) => warning.includes("broken listener")), warnings.join("\n"));
    });

    test("GEvent.removeListener and clearListeners stop listeners", () => {
        const marker = new GMarker(new GPoint(1, 2));
        let calls = 0;
        const listener = GEvent.addListener(marker, "click", () => ++calls);
        GEvent.addListener(marker, "mouseover", () => ++calls);
        GEvent.removeListener(listener);
        GEvent.trigger(marker, "click");
        GEvent.clearListeners(marker, "mouseover");
        GEvent.trigger(marker, "mouseover");
        assert.equal(calls, 0);
    });

    const calls = [
        ["GEvent.callback without a method", () => GEvent.callback({}, undefined)()],
        ["GEvent.callback whose method throws", () => GEvent.callback({}, () => {
            throw new Error("no");
        })()],
        ["GEvent.bind without a method", () => GEvent.bind(new GMarker(new GPoint(1, 2)), "click", {}, null)],
        ["GEvent.addListener on nothing", () => GEvent.addListener(null, "click", () => {})],
        ["GEvent.addListener without a handler", () => GEvent.addListener(new GMarker(new GPoint(1, 2)), "click")],
        ["GEvent.removeListener of something else", () => GEvent.removeListener({ source: 1 })],
        ["GEvent.clearListeners on nothing", () => GEvent.clearListeners(undefined, "click")],
        ["GEvent.trigger on a plain object", () => GEvent.trigger({}, "click", 1)],
        ["an unknown GEvent method", () => GEvent.noSuchMethod(1)],
        ["an unknown GPoint method", () => GPoint(1, 2).noSuchMethod()],
        ["an unknown GMarker method", () => GMarker(new GPoint(1, 2)).noSuchMethod()],
        ["a GMarker without a point", () => new GMarker(undefined).openInfoWindowHtml("x")],
        ["a GMarker off any map opening its window", () => new GMarker(new GPoint(1, 2)).openInfoWindowHtml(undefined)],
        ["a map without an element", () => {
            const map = new GMap(null);
            map.centerAndZoom(new GPoint(1, 2), 3);
            map.addOverlay(new GMarker(new GPoint(1, 2)));
            map.removeOverlay(null);
            map.clearOverlays();
            map.openInfoWindowHtml(new GPoint(1, 2), undefined);
            map.closeInfoWindow();
            map.zoomTo(4);
            map.addControl(shim.GScaleControl());
            map.removeControl(shim.GScaleControl());
            map.setMapType(null);
            return map.getZoomLevel();
        }],
    ];
    for (const [name, call] of calls) {
        test(`${name} does not throw`, () => {
            let result;
            assert.doesNotThrow(() => {
                result = call();
            });
            assert.ok(result === undefined || result === null || typeof result === "object" || typeof result === "function",
                `${name} returned ${result}`);
        });
    }

    test("windows of undefined or null show nothing, other values as text", () => {
        assert.deepEqual([undefined, null, "", 0, "a<BR>b"].map(shim.windowContent), ["", "", "", "0", "a<BR>b"]);
    });

    test("points and markers stay plain objects of their own", () => {
        const point = new GPoint(-91.01, 47.71);
        assert.deepEqual(Object.keys(point), ["x", "y"]);
        assert.equal(typeof point.then, "undefined", "a point is no promise");
        assert.equal(JSON.stringify(point), '{"x":-91.01,"y":47.71}');
        assert.deepEqual(new GMarker(point).getPoint(), point);
    });
});
