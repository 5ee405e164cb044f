// The detailed page's parts that need no browser, run in Node: decoding the
// data block, the bands, the filters' counts and days, the search, the
// order of the list in view and the store's queries. The page in Chromium
// is details-page.test.mjs.
//
// Environment (set by CTest): TARNIVO_WEB_SOURCE, the web/ folder.
import assert from "node:assert/strict";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { describe, test } from "node:test";
import { packColumn, packDataBlock } from "./data-block.mjs";

// A zone of its own, half an hour off the hour, so that the reader's local
// time differs from UTC by day and by minute.
process.env.TZ = "Asia/Kolkata";

const webSource = process.env.TARNIVO_WEB_SOURCE;
assert.ok(webSource, "TARNIVO_WEB_SOURCE is not set; run this test through ctest");
const { scriptParameters } = await import(pathToFileURL(join(webSource, "tools", "site-scripts.mjs")));
const { joinModules, readModules } = await import(pathToFileURL(join(webSource, "tools", "site-modules.mjs")));
const { default: KDBush } = await import(pathToFileURL(join(webSource, "node_modules", "kdbush", "index.js")));

// The modules under test and what they import, run in one scope as
// details.js runs them.
const kModules = readModules(join(webSource, "src"), ["details/access-points.js", "details/access-point-store.js",
    "details/access-point-filter.js", "details/access-point-search.js", "details/in-view-order.js", "shared/world.js"]);

const { AccessPoints, AccessPointStore, AccessPointFilter, FilterSettings, bandOfChannel, rowsInOrder, searchAccessPoints,
    worldX, worldY, unpackColumn, AddressColumn, TimeColumn } = new Function(...scriptParameters,
    `"use strict";\n${joinModules(kModules)}\nreturn { AccessPoints, AccessPointStore, AccessPointFilter, FilterSettings, ` +
        "bandOfChannel, rowsInOrder, searchAccessPoints, worldX, worldY, unpackColumn, AddressColumn, TimeColumn };")(
        { document: null }, undefined, KDBush, "", { url: "", attribution: "" }, "");

// A data block of four access points, in the plain shape that
// accessPointsOf packs as the builder does.
const kData = {
    classes: [["open", "Open"], ["encrypted", "Encrypted"], ["unknown", "Security unknown"], ["hidden", "Hidden"]],
    path: [],
    accessPoints: {
        count: 4,
        strings: ["Pike Market", "00:1C:10:4A:5B:01", "open", "Open", "cafe", "00-1c-10-4a-5b-02", "encrypted", "Encrypted",
            "02:aa:bb:cc:dd:ee", "hidden", "Hidden", "2004-06-05T23:59:10Z", "2004-06-06T00:00:00Z", "Apple, Inc.", "wpa9", "2004-06-07T08:00:00", "yes"],
        lat: [47.6, 47.61, 47.62, -33.85],
        lon: [-122.33, -122.34, -122.35, 151.21],
        facts: [
            { key: "name", label: "Network", unit: "", number: false, shown: {}, values: [0, 4, null, 4] },
            { key: "mac", label: "MAC", unit: "", number: false, shown: {}, values: [1, 5, 8, null] },
            { key: "vendor", label: "Vendor", unit: "", number: false, shown: {}, values: [13, null, 13, null] },
            { key: "random_mac", label: "Random MAC", unit: "", number: true, shown: {}, values: [null, null, true, null] },
            { key: "watched", label: "Watched", unit: "", number: true, shown: {}, values: [null, true, null, null] },
            { key: "class", label: "Class", unit: "", number: false, shown: { 2: 3, 6: 7, 9: 10 }, values: [2, 6, 9, 14] },
            { key: "channel", label: "Channel", unit: "", number: true, shown: {}, values: [6, 36, null, 200] },
            { key: "signal_dbm", label: "Signal", unit: " dBm", number: true, shown: {}, values: [-70, -80, null, -60] },
            { key: "first_seen", label: "First seen", unit: "", number: false, shown: {}, values: [11, 12, null, 15] },
        ],
    },
};

const accessPointsOf = (data) => new AccessPoints(packDataBlock(data));

describe("the data block", () => {
    const points = accessPointsOf(kData);

    test("gives each access point its class, and a class the page does not know counts as unknown", () => {
        assert.deepEqual([...points.classOf], [0, 1, 3, 2]);
    });

    // Times in UTC in the reader's zone with UTC beside; a logger's local
    // time as it came, its zone unknown; positions to 6 decimals; a random
    // MAC said so on its line.
    test("makes a pop-up's lines from the facts, with what the facts show in place of their values", () => {
        const lines = (row) => points.popupLines(row).map((line) => `${line.label}: ${line.text}`);
        assert.equal(points.title(0), "Pike Market");
        assert.deepEqual(lines(0), ["MAC: 00:1C:10:4A:5B:01", "Vendor: Apple, Inc.", "Class: Open", "Channel: 6",
            "Signal: -70 dBm",
            "First seen: 2004-06-06 05:29:10 local (2004-06-05 23:59:10 UTC)", "Position: 47.600000, -122.330000"]);
        assert.equal(points.title(2), "Hidden network");
        assert.deepEqual(lines(2), ["MAC: 02:aa:bb:cc:dd:ee (random, so no maker)", "Vendor: Apple, Inc.", "Class: Hidden",
            "Position: 47.620000, -122.350000"]);
        assert.deepEqual(lines(3).filter((line) => line.startsWith("First seen")), ["First seen: 2004-06-07T08:00:00"]);
        assert.deepEqual(lines(1).slice(0, 2), ["MAC: 00-1c-10-4a-5b-02", "Watched: yes"]);
    });
});

// The page's decoder of the packed columns, against the tests' packer and
// against bytes that the program's table tests write, by atob's way and,
// where Node has it, by Uint8Array.fromBase64.
describe("the column codec", () => {
    const ownDecoder = Uint8Array.fromBase64;
    const decoders = [{ name: "atob", install: () => delete Uint8Array.fromBase64 }];
    if (ownDecoder)
        decoders.push({ name: "fromBase64", install: () => (Uint8Array.fromBase64 = ownDecoder) });
    const numbers = (column, count) => [...unpackColumn(column, new Float64Array(count), NaN)].map((v) => (isNaN(v) ? null : v));
    const widths = [
        { name: "one byte, with none between", values: [-76, null, -100], bytes: 1 },
        { name: "two bytes for a span of 255", values: [0, 255], bytes: 2 },
        { name: "four bytes past two", values: [70000, 0, null], bytes: 4 },
        { name: "finer units for decimals", values: [54, 5.5, 12.25, -0.5], bytes: 2 },
        { name: "the poles and the antimeridian both ways", values: [90, -90, 180, -180, 47.6062095, -33.8568], decimals: 7,
            bytes: 4 },
        { name: "an empty page", values: [], bytes: 1 },
        { name: "rows without values", values: [null, null], bytes: 1 },
    ];
    for (const decoder of decoders) {
        for (const { name, values, decimals, bytes } of widths) {
            test(`gives back ${name} (${decoder.name})`, () => {
                decoder.install();
                try {
                    const packed = packColumn(values, values.length, decimals);
                    assert.equal(packed.bytes, bytes);
                    assert.deepEqual(numbers(packed, values.length), values);
                } finally {
                    Uint8Array.fromBase64 = ownDecoder;
                }
            });
        }
    }

    test("reads the program's bytes", () => {
        assert.deepEqual(numbers({ bytes: 4, base: -338568000, decimals: 7, data: "z0SOMAAAAACNNG8p" }, 3),
            [47.6062095, -33.8568, 35.6585805]);
        assert.deepEqual(numbers({ bytes: 2, base: 550, decimals: 2, data: "8hIAAKMC" }, 3), [54, 5.5, 12.25]);
        assert.deepEqual(numbers({ bytes: 4, base: -1800000000, decimals: 7, data: "AKST1gAAAAA=" }, 2), [180, -180]);
        assert.deepEqual(numbers([null, 3e9], 2), [null, 3e9]);
    });

    test("puts the mark of no value in a column of string numbers", () => {
        const strings = unpackColumn({ bytes: 1, base: 100, decimals: 0, data: "AP8B" }, new Int32Array(3), -1);
        assert.deepEqual([...strings], [100, -1, 101]);
    });

    test("writes MACs in the column's case, and the others as the log did", () => {
        const column = new AddressColumn({ address: "upper", data: "ABwQSlsB////////////////////////////////",
            texts: { 1: 0, 2: 1 } }, ["00:1c:10:4a:5b:02", "00-1C-10-4A-5B-03"]);
        assert.deepEqual([0, 1, 2, 3, 4].map((row) => column.text(row)),
            ["00:1C:10:4A:5B:01", "00:1c:10:4a:5b:02", "00-1C-10-4A-5B-03", null, null]);
    });

    test("writes times in the column's zone and counts the others' seconds", () => {
        const utc = new TimeColumn({ zone: "utc", unit: "", seconds: { bytes: 1, base: 1087442842, decimals: 0, data: "AP//" },
            texts: { 1: 0 } }, 3, ["2016-12-12T13:17:58"]);
        assert.deepEqual([0, 1, 2].map((row) => utc.text(row)), ["2004-06-17T03:27:22Z", "2016-12-12T13:17:58", null]);
        assert.deepEqual([...utc.seconds], [1087442842, 1481548678, NaN]);
        const local = new TimeColumn({ zone: "local", unit: " (local time)",
            seconds: { bytes: 1, base: 1481548678, decimals: 0, data: "AA==" }, texts: {} }, 1, []);
        assert.equal(local.text(0), "2016-12-12T13:17:58");
    });
});

describe("bands", () => {
    const cases = [[1, 0], [14, 0], [15, 3], [32, 1], [177, 1], [178, 2], [233, 2], [234, 3], [0, 3]];
    for (const [channel, band] of cases)
        test(`puts channel ${channel} in band ${band}`, () => assert.equal(bandOfChannel(channel), band));
});

describe("the filters", () => {
    const points = accessPointsOf(kData);
    const filter = new AccessPointFilter(points);
    const shownBy = (change) => {
        const settings = new FilterSettings(points.classes.length);
        change(settings);
        const result = filter.apply(settings);
        assert.deepEqual([...result.shownRows], [...result.shown.keys()].filter((row) => result.shown[row]));
        return result;
    };
    const cases = [
        { name: "nothing", change: () => {}, rows: [0, 1, 2, 3] },
        { name: "a class", change: (s) => (s.classShown[0] = false), rows: [1, 2, 3] },
        { name: "the 5 GHz band", change: (s) => (s.bandShown[1] = false), rows: [0, 2, 3] },
        { name: "no channel", change: (s) => (s.bandShown[3] = false), rows: [0, 1, 3] },
        { name: "a minimum signal, which one without a signal misses", change: (s) => (s.minSignal = -75), rows: [0, 3] },
        { name: "a first day", change: (s) => (s.from = "2004-06-06"), rows: [1, 3] },
        { name: "a range reversed, which nothing lies in", change: (s) => Object.assign(s, { from: "2004-06-06", to: "2004-06-05" }),
            rows: [] },
        { name: "a last day, which takes the whole day", change: (s) => (s.to = "2004-06-05"), rows: [0] },
        { name: "a vendor in other case", change: (s) => (s.vendor = " APPLE "), rows: [0, 2] },
        { name: "random MACs", change: (s) => (s.hideRandomMacs = true), rows: [0, 1, 3] },
        { name: "watched only", change: (s) => (s.watchedOnly = true), rows: [1] },
    ];
    for (const { name, change, rows } of cases) {
        test(`by ${name} leave the right access points and counts`, () => {
            const result = shownBy(change);
            assert.deepEqual([...result.shownRows], rows);
            assert.equal(result.shownCount, rows.length);
            assert.equal(result.classCounts.reduce((a, b) => a + b, 0), rows.length);
        });
    }

    test("take their days from the log's times, and none from a log without times", () => {
        assert.deepEqual(filter.dayRange(), { first: "2004-06-05", last: "2004-06-07" });
        const timeless = structuredClone(kData);
        timeless.accessPoints.facts = timeless.accessPoints.facts.filter((fact) => fact.key !== "first_seen");
        assert.equal(new AccessPointFilter(accessPointsOf(timeless)).dayRange(), null);
    });

    test("count channels per band and the most common names and vendors", () => {
        const result = shownBy(() => {});
        assert.equal(result.channelCounts[0][6], 1);
        assert.equal(result.channelCounts[1][36], 1);
        assert.equal(result.channelCounts[2][200], 1);
        assert.deepEqual(result.topNames, [{ text: "cafe", count: 2 }, { text: "Pike Market", count: 1 }]);
        assert.deepEqual(result.topVendors, [{ text: "Apple, Inc.", count: 2 }]);
    });
});

describe("the search", () => {
    const points = accessPointsOf(kData);
    const cases = [
        { name: "a part of a name in any case", query: "MARK", rows: [0] },
        { name: "hidden networks", query: "hidden", rows: [2] },
        { name: "the start of a MAC, whatever its separators", query: "00:1c:10:4a:5b", rows: [0, 1] },
        { name: "a MAC without separators", query: "02aabb", rows: [2] },
        { name: "nothing for the middle of a MAC", query: "aa:bb", rows: [] },
        { name: "nothing for nothing", query: "  ", rows: [] },
    ];
    for (const { name, query, rows } of cases)
        test(`finds ${name}`, () => assert.deepEqual(searchAccessPoints(points, query), rows));

    test("lists the first 50", () => {
        const many = structuredClone(kData);
        const table = many.accessPoints;
        table.count = 120;
        for (const key of ["lat", "lon"])
            table[key] = Array.from({ length: 120 }, (_, i) => kData.accessPoints[key][i % 4]);
        for (const fact of table.facts)
            fact.values = Array.from({ length: 120 }, (_, i) => fact.values[i % 4]);
        const found = searchAccessPoints(accessPointsOf(many), "cafe");
        assert.equal(found.length, 50);
        assert.deepEqual(found.slice(0, 3), [1, 3, 5]);
    });
});

describe("the list of access points in view", () => {
    const points = accessPointsOf(kData);
    const cases = [
        { by: "signal", rows: [3, 2, 1, 0], order: [3, 0, 1, 2], why: "strongest first, those without a signal last" },
        { by: "name", rows: [2, 3, 1, 0], order: [1, 3, 0, 2], why: "by name, ties in the log's order, hidden last" },
        { by: "signal", rows: [], order: [], why: "nothing for an empty view" },
    ];
    for (const { by, rows, order, why } of cases)
        test(`sorts by ${by}: ${why}`, () => assert.deepEqual([...rowsInOrder(points, Uint32Array.from(rows), by)], order));

    test("sorts names as people do, not by code point", () => {
        const named = structuredClone(kData);
        named.accessPoints.strings.push("ZOO", "apple", "Zebra 10", "zebra 9");
        const first = named.accessPoints.strings.length - 4;
        named.accessPoints.facts[0].values = [first, first + 1, first + 2, first + 3];
        assert.deepEqual([...rowsInOrder(accessPointsOf(named), Uint32Array.from([0, 1, 2, 3]), "name")], [1, 3, 2, 0]);
    });
});

describe("the store", () => {
    const points = accessPointsOf(kData);
    const store = new AccessPointStore(points, points.classes.map(() => ({ anchor: [4, 16], size: [33, 38], shadowSize: null })));
    const world = (lat, lon) => [worldX(lon), worldY(lat)];

    test("finds the shown access points in a box, by index, by scan and whole", () => {
        const [x, y] = world(47.6, -122.33);
        assert.deepEqual([...store.slotsIn(x - 1e-6, y - 1e-6, x + 1e-6, y + 1e-6)].sort(), [0]);
        assert.deepEqual([...store.slotsIn(0, 0, 256, 256)], [0, 1, 2, 3]);
        const [, north] = world(47.7, 0);
        assert.deepEqual([...store.slotsIn(0, north, 256, 256)].sort(), [0, 1, 2, 3]);
        assert.deepEqual([...store.slotsIn(0, 0, 256, world(0, 0)[1])].sort(), [0, 1, 2]);
        const filter = new AccessPointFilter(points);
        const settings = new FilterSettings(points.classes.length);
        settings.classShown[1] = false;
        const result = filter.apply(settings);
        store.setShown(result.shown, result.shownRows);
        assert.deepEqual([...store.slotsIn(0, 0, 256, 256)], [0, 2, 3]);
        assert.deepEqual([...store.slotsIn(0, 0, 256, world(0, 0)[1])].sort(), [0, 2]);
        assert.equal(store.targetOf(2), 2);
    });
});
