// The detailed outputs of tarnivo-convert --details: the page in headless
// Chromium (fitted to its access points, its legend's toggles, the filters'
// counts, the search with hostile names kept inert, the route, the keyboard,
// a page of a million access points) and map.geojson checked by
// check-geojson. The page loads the build tree's site as a file; the
// configured tile source lies outside and is refused, which the markers and
// pop-ups do not need.
//
// Environment (set by CTest): TARNIVO_CONVERT, TARNIVO_BUILT_SITE,
// TARNIVO_TEST_DATA, TARNIVO_TEST_OUTPUT.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { check } from "@placemarkio/check-geojson";
import { convertDetails, decodePng, env, expectedFileUrl, launchBrowser, readDataBlock, watchPage, withDataBlock, worldPixel } from "./support.mjs";

const kFixture = "details_mixed_classes.kivel";
const kViewport = { width: 1280, height: 800 };

// The fixture's access points in order: position, class, and the colour
// that web/tools/draw-images.mjs gives the class's marker dot.
const kColours = { open: [34, 139, 34], encrypted: [200, 30, 30], unknown: [128, 128, 128], "ad-hoc": [0, 130, 140],
    hidden: [60, 60, 80] };
const kAccessPoints = [
    { lat: 47.6062095, lon: -122.3320708, apClass: "open", title: "Pike Market" },
    { lat: 47.6119945, lon: -122.3449458, apClass: "encrypted", title: "<script>window.pwned=1</script>" },
    { lat: 47.6004245, lon: -122.3191958, apClass: "hidden", title: "Hidden network" },
    { lat: -33.8568, lon: 151.2152967, apClass: "ad-hoc", title: "Harbour Mesh" },
    { lat: 35.6585805, lon: 139.7454329, apClass: "open", title: 'Tower "Guest" & Co' },
    { lat: -22.9519, lon: -43.2105, apClass: "unknown", title: "Copacabana" },
    { lat: 43.647751, lon: -79.393257, apClass: "encrypted", title: "hhonors" },
    { lat: 47.60621, lon: -122.33207, apClass: "open", title: "Pike Market" },
];

const output = resolve(env("TARNIVO_TEST_OUTPUT"));
const folder = join(output, "details");
let browser;

function readData(page) {
    return readDataBlock(readFileSync(page, "utf8"));
}

// A copy of `page` with its data changed by `change`.
function withData(page, name, change) {
    const html = readFileSync(page, "utf8");
    const data = readDataBlock(html);
    change(data);
    const file = join(folder, name);
    writeFileSync(file, withDataBlock(html, data));
    return file;
}

// Puts `fact` in place of the fact of its key, or after the MAC's.
function setFact(points, fact) {
    const at = points.facts.findIndex((known) => known.key === fact.key);
    if (at >= 0)
        points.facts[at] = fact;
    else
        points.facts.splice(points.facts.findIndex((known) => known.key === "mac") + 1, 0, fact);
}

function convert(fixture, name) {
    return convertDetails(fixture, join(folder, name));
}

before(async () => {
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
    browser = await launchBrowser(["--force-device-scale-factor=1"]);
});

after(async () => browser?.close());

// Opens the page in a window of its own and waits until its first view is
// drawn; `problems` gathers script errors and requests that leave the files.
// The reader's zone is half an hour off UTC, so that local times show.
async function openPage(file, timeout = 60000) {
    const context = await browser.newContext({ viewport: kViewport, timezoneId: "Asia/Kolkata" });
    const page = await context.newPage();
    const problems = await watchPage(page);
    await page.goto(expectedFileUrl(file), { timeout });
    await page.waitForSelector("html[data-ready=true]", { timeout });
    return { context, page, problems };
}

// Where a latitude and longitude lie in the window, from the view the map
// publishes on its element.
async function windowPoint(page, lat, lon) {
    const view = JSON.parse(await page.locator("#map").getAttribute("data-view"));
    const point = worldPixel(lat, lon, view.zoom);
    const centre = worldPixel(view.center[0], view.center[1], view.zoom);
    return { x: Math.round(kViewport.width / 2 + point.x - centre.x), y: Math.round(kViewport.height / 2 + point.y - centre.y) };
}

async function colourAt(page, point) {
    const shot = decodePng(await page.screenshot({ clip: { x: point.x - 1, y: point.y - 1, width: 3, height: 3 } }));
    return shot.pixel(1, 1);
}

const near = (colour, expected, tolerance = 12) => colour.every((value, c) => Math.abs(value - expected[c]) <= tolerance);

// After a change in the panel: the next filter pass and its redraw.
async function settled(page) {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() =>
        requestAnimationFrame(done)))));
}

// After a pan or a zoom, which may glide on: until the view the map
// publishes has stayed the same for a while, and the redraw after it.
async function stillView(page) {
    let view = null;
    for (let tries = 0; tries < 50; ++tries) {
        await page.waitForTimeout(150);
        const now = await page.locator("#map").getAttribute("data-view");
        if (now === view)
            break;
        view = now;
    }
    await settled(page);
}

async function legendCounts(page) {
    return page.evaluate(() => Object.fromEntries([...document.querySelectorAll("#legend li")].filter((row) => !row.hidden)
        .map((row) => [row.className, row.querySelector(".count").textContent])));
}

describe("the detailed map page", () => {
    let mixedPage;
    let opened;

    before(async () => {
        mixedPage = convert(kFixture, "mixed");
        opened = await openPage(mixedPage);
    });
    after(async () => opened?.context.close());

    test("loads the site's details.js, fills the window and runs without a script error", async () => {
        const { page, problems } = opened;
        const script = /<script src="([^"]*)\/details\.js"><\/script>/.exec(readFileSync(mixedPage, "utf8"))[1];
        if (script.startsWith("file:"))
            assert.equal(script, expectedFileUrl(resolve(env("TARNIVO_BUILT_SITE"))));
        const box = await page.locator("#map").boundingBox();
        assert.deepEqual(box, { x: 0, y: 0, ...kViewport });
        assert.equal(await page.evaluate(() => document.getElementById("access-points")), null, "the data block stays");
        assert.deepEqual(problems.errors, []);
        assert.deepEqual(problems.consoleErrors, []);
        assert.ok(problems.outside.every((url) => /^https?:\/\//.test(url)), problems.outside.join(" "));
    });

    test("draws every access point with its class's icon where it lies", async () => {
        const { page } = opened;
        // Those that no other marker covers at the opening view.
        for (const i of [3, 4, 5, 6]) {
            const point = kAccessPoints[i];
            const colour = await colourAt(page, await windowPoint(page, point.lat, point.lon));
            assert.ok(near(colour, kColours[point.apClass]), `${point.title} (${point.apClass}) is drawn in ${colour}`);
        }
    });

    test("hides a class's markers when its legend entry is unticked, and shows them again", async () => {
        const { page } = opened;
        const tokyo = await windowPoint(page, kAccessPoints[4].lat, kAccessPoints[4].lon);
        const toronto = await windowPoint(page, kAccessPoints[6].lat, kAccessPoints[6].lon);
        const open = page.locator('#legend input[data-class="open"]');
        await open.uncheck();
        await settled(page);
        assert.ok(!near(await colourAt(page, tokyo), kColours.open), "the open access point in Tokyo is still drawn");
        assert.ok(near(await colourAt(page, toronto), kColours.encrypted), "the encrypted one in Toronto went too");
        assert.equal((await legendCounts(page)).open, "0/3");
        assert.equal(await page.locator("#shown-total").textContent(), "5 of 8 shown");
        await open.check();
        await settled(page);
        assert.ok(near(await colourAt(page, tokyo), kColours.open), "the open access point did not come back");
        assert.equal(await page.locator("#shown-total").textContent(), "8 of 8 shown");
    });

    test("opens pop-ups with the facts from the search, hostile text shown as text", async () => {
        const { page } = opened;
        await page.fill("#search", "Tower");
        await page.press("#search", "Enter");
        await page.locator("#search-results button").first().click();
        const popup = page.locator("#map .leaflet-popup-content");
        await popup.waitFor();
        const lines = (await popup.innerText()).split("\n").filter((line) => line.trim() !== "");
        assert.deepEqual(lines, ['Tower "Guest" & Co', "MAC: 00:1c:10:4a:5b:05",
            "Vendor: Cisco-Linksys, LLC", "Class: Open", "Encryption: none",
            "Channel: 6", "Signal: -75 dBm", "Noise: -100 dBm", "SNR: 25 dB", "Data rate: 11 Mbit/s",
            "First seen: 2004-06-06 05:30:05 local (2004-06-06 00:00:05 UTC)",
            "AP name: </script><img src=x onerror=window.pwned=2>", "Position: 35.658580, 139.745433"]);
        const tags = await popup.evaluate((content) => [...content.querySelectorAll("*")].map((e) => e.tagName));
        assert.ok(tags.every((tag) => ["DIV", "STRONG", "BR", "BDI"].includes(tag)), `markup in the pop-up: ${tags}`);
        // Escape closes it.
        await page.keyboard.press("Escape");
        await popup.waitFor({ state: "detached" });
        assert.equal(await page.evaluate(() => window.pwned), undefined, "hostile text ran");
    });

    test("reaches every control with Tab, each with a label and a visible focus", async () => {
        const { page } = opened;
        // From the panel, as its skip link leaves the focus.
        await page.locator("#panel").focus();
        await page.keyboard.press("Tab");
        const reached = new Set();
        for (let i = 0; i < 40; ++i) {
            const focused = await page.evaluate(() => {
                const active = document.activeElement;
                if (!active || !active.closest("#panel"))
                    return null;
                const named = active.labels?.length > 0 || active.getAttribute("aria-label") || active.textContent.trim();
                const style = getComputedStyle(active);
                return { id: active.id || active.getAttribute("data-class") || active.getAttribute("data-band"), named: Boolean(named),
                    outline: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0 };
            });
            if (focused) {
                reached.add(focused.id);
                assert.ok(focused.named, `${focused.id} has no label`);
                assert.ok(focused.outline, `${focused.id} shows no focus`);
            }
            await page.keyboard.press("Tab");
        }
        for (const id of ["panel-toggle", "open", "encrypted", "search", "2.4", "5", "6", "none", "min-signal", "first-seen-from",
            "first-seen-to", "vendor", "hide-random"])
            assert.ok(reached.has(id), `Tab never reaches ${id}: ${[...reached]}`);
    });

    test("collapses its panel and opens it again", async () => {
        const { page } = opened;
        await page.click("#panel-toggle");
        assert.equal(await page.locator("#panel-body").isVisible(), false);
        assert.equal(await page.locator("#panel-toggle").getAttribute("aria-expanded"), "false");
        await page.click("#panel-toggle");
        assert.equal(await page.locator("#panel-body").isVisible(), true);
    });
});

// A line from `from` to `to` ([lat, lon]) of `count` vertices, evenly along
// the straight line that the map draws between them, as one flat array:
// most of them less than a pixel apart at any zoom that shows both ends.
function denseLine(from, to, count) {
    const x = (lon) => lon / 360 + 0.5;
    const y = (lat) => Math.log(Math.tan(Math.PI / 4 + lat * Math.PI / 360));
    const line = [];
    for (let i = 0; i < count; ++i) {
        const along = i / (count - 1);
        const worldY = y(from[0]) + along * (y(to[0]) - y(from[0]));
        line.push(i === count - 1 ? to[0] : i === 0 ? from[0] : (2 * Math.atan(Math.exp(worldY)) - Math.PI / 2) * 180 / Math.PI,
            i === count - 1 ? to[1] : (x(from[1]) + along * (x(to[1]) - x(from[1])) - 0.5) * 360);
    }
    return line;
}

describe("the detailed page's filters and route", () => {
    let opened;
    let data;

    // The fixture with vendors, random MACs, two watched access points
    // (Harbour Mesh and Copacabana) and a route by hand, as the readers and
    // the watch list will give them: a line from Copacabana to Toronto.
    before(async () => {
        const file = withData(convert(kFixture, "hand"), "hand.html", (page) => {
            const points = page.accessPoints;
            points.strings.push("Cisco Systems, Inc", "Apple, Inc.");
            const cisco = points.strings.length - 2;
            const apple = points.strings.length - 1;
            setFact(points, { key: "vendor", label: "Vendor", unit: "", number: false, shown: {},
                values: [cisco, apple, null, null, cisco, apple, apple, cisco] });
            setFact(points, { key: "random_mac", label: "Random MAC", unit: "", number: true, shown: {},
                values: [null, null, null, true, null, null, null, null] });
            points.facts.splice(3, 0, { key: "watched", label: "Watched", unit: "", number: true, shown: {},
                values: [null, null, null, true, null, true, null, null] });
            // and a line of a few metres, far under a pixel, over the Pacific.
            page.path = [denseLine([-22.9519, -43.2105], [43.647751, -79.393257], 5000), [10, -100, 10.00001, -100.00001]];
        });
        data = readData(file);
        opened = await openPage(file);
    });
    after(async () => opened?.context.close());

    const kTotals = { open: 3, encrypted: 2, unknown: 1, "ad-hoc": 1, hidden: 1 };
    // Each filter with the access points (by row) that it leaves shown.
    const cases = [
        { name: "a vendor, in any case", set: (page) => page.fill("#vendor", "cisco"), rows: [0, 4, 7],
            topVendors: ["Cisco Systems, Inc 3"] },
        { name: "hiding random MACs", set: (page) => page.check("#hide-random"), rows: [0, 1, 2, 4, 5, 6, 7] },
        { name: "the 2.4 GHz band unticked", set: (page) => page.uncheck('input[data-band="2.4"]'), rows: [] },
        { name: "a minimum signal of -78 dBm", set: (page) => page.locator("#min-signal").fill("-78"),
            rows: [0, 1, 4, 7] },
        { name: "first seen from 2004-06-06", set: (page) => page.fill("#first-seen-from", "2004-06-06"), rows: [4, 5, 6, 7] },
        { name: "first seen until 2004-06-05", set: (page) => page.fill("#first-seen-to", "2004-06-05"), rows: [1, 2, 3] },
        { name: "watched only", set: (page) => page.check("#watched-only"), rows: [3, 5] },
    ];
    for (const { name, set, rows, topVendors } of cases) {
        test(`counts what ${name} leaves shown`, async () => {
            const { page } = opened;
            await page.reload();
            await page.waitForSelector("html[data-ready=true]");
            await set(page);
            await settled(page);
            const shownByClass = {};
            for (const row of rows) {
                const key = data.accessPoints.strings[data.accessPoints.facts.find((fact) => fact.key === "class").values[row]];
                shownByClass[key] = (shownByClass[key] ?? 0) + 1;
            }
            assert.deepEqual(await legendCounts(page), Object.fromEntries(Object.entries(kTotals).map(([key, total]) =>
                [key, `${shownByClass[key] ?? 0}/${total}`])));
            assert.equal(await page.locator("#shown-total").textContent(), `${rows.length} of 8 shown`);
            const classStatistics = await page.locator("#statistics .stat-bars").first().locator("li").allInnerTexts();
            assert.equal(classStatistics.length, Object.keys(shownByClass).length);
            if (topVendors) {
                const vendors = await page.locator("#statistics .stat-bars").last().locator("li").allInnerTexts();
                assert.deepEqual(vendors.map((text) => text.replace(/\s+/g, " ").trim()), topVendors);
            }
        });
    }

    // The ring passes 11 pixels west of the map point, where a marker's
    // picture leaves the map bare: a pixel there takes its colour.
    test("rings the watched access points' markers and names the ring beside its filter", async () => {
        const { page } = opened;
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        await page.uncheck("#show-path");
        await settled(page);
        const kRing = [194, 0, 126];
        const ringedAt = async (lat, lon) => {
            const point = await windowPoint(page, lat, lon);
            const colours = [];
            for (let dx = 9; dx <= 13; ++dx)
                colours.push(await colourAt(page, { x: point.x - dx, y: point.y }));
            return colours.some((colour) => near(colour, kRing, 30));
        };
        assert.ok(await ringedAt(-22.9519, -43.2105), "no ring round Copacabana");
        assert.ok(!(await ringedAt(43.647751, -79.393257)), "a ring round hhonors, which is not watched");
        assert.equal(await page.locator("label:has(#watched-only)").textContent(), "Watched only (2)");
        await page.check("#watched-only");
        await settled(page);
        assert.ok(!near(await colourAt(page, await windowPoint(page, 43.647751, -79.393257)), kColours.encrypted),
            "hhonors stays with watched only");
        assert.ok(near(await colourAt(page, await windowPoint(page, -22.9519, -43.2105)), kColours.unknown),
            "Copacabana went with watched only");
    });

    test("draws the route under the markers and hides it with its toggle", async () => {
        const { page } = opened;
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        const from = await windowPoint(page, -22.9519, -43.2105);
        const to = await windowPoint(page, 43.647751, -79.393257);
        const middle = { x: Math.round((from.x + to.x) / 2), y: Math.round((from.y + to.y) / 2) };
        const isRoute = (colour) => colour[2] > colour[0] + 60;
        assert.ok(isRoute(await colourAt(page, middle)), `no route at ${JSON.stringify(middle)}`);
        const dot = await windowPoint(page, 10, -100);
        assert.ok(isRoute(await colourAt(page, dot)), `no dot for the short line at ${JSON.stringify(dot)}`);
        // The toggle, which a page without a route disables, is reached by Tab.
        await page.focus("#watched-only");
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.id), "show-path");
        await page.keyboard.press("Space");
        await settled(page);
        assert.ok(!isRoute(await colourAt(page, middle)), "the route stays");
        await page.check("#show-path");
        await settled(page);
        assert.ok(isRoute(await colourAt(page, middle)), "the route did not come back");
        // Under the markers: the marker's dot at the route's end shows.
        assert.ok(near(await colourAt(page, from), kColours.unknown), "the route covers the marker");
        // Its own canvas, no Leaflet path per line.
        assert.equal(await page.locator(".leaflet-overlay-pane canvas").count(), 1);
        assert.equal(await page.locator(".leaflet-overlay-pane path, .leaflet-overlay-pane svg").count(), 0);
    });

    test("moves the route with the map and draws it again after a zoom", async () => {
        const { page } = opened;
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        await page.mouse.move(300, 400);
        await page.mouse.down();
        await page.mouse.move(340, 430, { steps: 4 });
        await page.mouse.up();
        await stillView(page);
        const middleOf = async () => {
            const from = await windowPoint(page, -22.9519, -43.2105);
            const to = await windowPoint(page, 43.647751, -79.393257);
            return { x: Math.round((from.x + to.x) / 2), y: Math.round((from.y + to.y) / 2) };
        };
        const isRoute = (colour) => colour[2] > colour[0] + 60;
        const moved = await middleOf();
        assert.ok(isRoute(await colourAt(page, moved)), `no route at ${JSON.stringify(moved)} after a pan`);
        assert.ok(!isRoute(await colourAt(page, { x: moved.x + 40, y: moved.y })), "the route stayed where it was");
        await page.mouse.wheel(0, 300);
        await stillView(page);
        const zoomed = await middleOf();
        assert.ok(isRoute(await colourAt(page, zoomed)), `no route at ${JSON.stringify(zoomed)} after a zoom`);
    });
});

describe("the detailed page of other logs", () => {
    test("finds a hostile network name by search, shown as text, and runs nothing", async () => {
        const { context, page, problems } = await openPage(convert("hostile_ssids_four_hemispheres.kivel", "hostile"));
        try {
            await page.fill("#search", "script");
            await page.press("#search", "Enter");
            const found = page.locator("#search-results button");
            assert.deepEqual(await found.locator(".found-name").allTextContents(), ["<script>window.pwned=1</script>",
                "</script><script>window.pwned=2</script>", "]]></script><svg/onload=window.pwned=6>"]);
            const tags = await page.locator("#search-results").evaluate((list) =>
                [...list.querySelectorAll("*")].map((e) => e.tagName));
            assert.ok(tags.every((tag) => ["LI", "BUTTON", "BDI"].includes(tag)), `markup in the results: ${tags}`);
            await found.nth(1).click();
            const popup = page.locator("#map .leaflet-popup-content");
            await popup.waitFor();
            assert.equal((await popup.innerText()).split("\n")[0], "</script><script>window.pwned=2</script>");
            // The hidden network is found as "hidden", and a MAC by its start.
            await page.fill("#search", "hidden");
            await page.press("#search", "Enter");
            assert.deepEqual(await found.allTextContents(), ["Hidden network 00:1c:10:4a:5b:09"]);
            await page.fill("#search", "00-1C-10-4A-5B-0");
            await page.press("#search", "Enter");
            assert.equal(await found.count(), 12);
            assert.equal(await page.evaluate(() => window.pwned), undefined, "hostile text ran");
            assert.deepEqual(problems.errors, []);
        } finally {
            await context.close();
        }
    });

    // The real logs among the fixtures: every access point in view, and the
    // view no farther out than it needs to be.
    for (const fixture of ["gpsbabel-netstumbler.kivel", "stumbler-tsv-wigle.csv", "kis2kml-kismet.netxml"]) {
        test(`opens the page of ${fixture} fitted to all its access points`, async () => {
            const file = convert(fixture, fixture.replace(/\W/g, "-"));
            const points = readData(file).accessPoints;
            const { context, page, problems } = await openPage(file);
            try {
                const panel = await page.locator("#panel").boundingBox();
                const places = [];
                for (let i = 0; i < points.count; ++i)
                    places.push(await windowPoint(page, points.lat[i], points.lon[i]));
                for (const place of places) {
                    assert.ok(place.x >= 0 && place.x < panel.x && place.y >= 0 && place.y < kViewport.height,
                        `${JSON.stringify(place)} lies outside the free part of the map`);
                }
                const zoom = JSON.parse(await page.locator("#map").getAttribute("data-view")).zoom;
                const spread = (axis) => Math.max(...places.map((p) => p[axis])) - Math.min(...places.map((p) => p[axis]));
                assert.ok(zoom === 17 || spread("x") * 2 > panel.x - 60 || spread("y") * 2 > kViewport.height - 60,
                    `zoom ${zoom} is farther out than the access points need (${spread("x")} x ${spread("y")} pixels)`);
                assert.deepEqual(problems.errors, []);
            } finally {
                await context.close();
            }
        });
    }

    test("becomes ready with a million access points and their route", async () => {
        const kCount = 1000000;
        const file = withData(convert(kFixture, "million"), "million.html", (page) => {
            const points = page.accessPoints;
            const rows = points.count;
            const spread = (column, i) => column[i % rows];
            points.lat = Array.from({ length: kCount }, (_, i) => 47.5 + (i % 1000) * 0.0005 + Math.floor(i / 1000) * 0.000003);
            points.lon = Array.from({ length: kCount }, (_, i) => -122.5 + Math.floor(i / 1000) * 0.0005);
            for (const fact of points.facts)
                fact.values = Array.from({ length: kCount }, (_, i) => spread(fact.values, i));
            points.count = kCount;
            // A drive's route at that size: tens of thousands of lines
            // along the access points.
            page.path = Array.from({ length: 50000 }, (_, line) => Array.from({ length: 20 }, (_, i) =>
                i % 2 === 0 ? 47.5 + ((line * 10 + i / 2) % 1000) * 0.0005 : -122.5 + Math.floor(line / 100) * 0.0005));
        });
        const { context, page, problems } = await openPage(file, 150000);
        try {
            assert.equal(await page.locator("#shown-total").textContent(), "1,000,000 of 1,000,000 shown");
            assert.deepEqual(problems.errors, []);
        } finally {
            await context.close();
        }
    });
});

describe("map.geojson", () => {
    test("is valid GeoJSON with one Point feature per access point", () => {
        const text = readFileSync(join(dirname(convert(kFixture, "geojson")), "map.geojson"), "utf8");
        const collection = check(text);
        assert.equal(collection.type, "FeatureCollection");
        assert.deepEqual(collection.features.map((feature) => feature.geometry.coordinates),
            kAccessPoints.map((point) => [point.lon, point.lat]));
        assert.deepEqual(collection.features.map((feature) => feature.properties.class),
            kAccessPoints.map((point) => point.apClass));
        assert.equal(collection.features[4].properties.ap_name, "</script><img src=x onerror=window.pwned=2>");
    });

    test("stays valid whatever the network names hold", () => {
        const hostile = join(output, "details-hostile");
        mkdirSync(hostile, { recursive: true });
        execFileSync(env("TARNIVO_CONVERT"), ["--details", join(env("TARNIVO_TEST_DATA"), "hostile_ssids_four_hemispheres.kivel"),
            "-o", hostile]);
        const collection = check(readFileSync(join(hostile, "map.geojson"), "utf8"));
        const points = collection.features.filter((feature) => feature.geometry.type === "Point");
        assert.deepEqual(points.map((feature) => feature.properties.name ?? null), [
            'Pike "Market" WiFi', "<script>window.pwned=1</script>", "</script><script>window.pwned=2</script>",
            '"; window.pwned=3; "', "<img/src=x/onerror=window.pwned=4>", '"/onmouseover="window.pwned=5"/x="',
            "]]></script><svg/onload=window.pwned=6>", "Caf\u00e9'\\u0022&friends", null, "Opera House Guest",
            "Copacabana", "Tokyo Tower"]);
    });

    test("check-geojson refuses what RFC 7946 refuses", () => {
        assert.throws(() => check('{"type": "FeatureCollection", "features": [{"type": "Feature", "geometry": ' +
            '{"type": "Point", "coordinates": [1]}, "properties": {}}]}'));
    });
});
