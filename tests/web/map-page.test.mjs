// The converted map page in a real browser: tarnivo-convert, installed with
// its site into a folder of this test's own, converts a fixture with records
// in all four hemispheres and hostile network names; headless Chromium opens
// the page as a file, with tiles from a server on 127.0.0.1 that this test
// starts and stops.
//
// Environment (set by CTest): TARNIVO_CONVERT, TARNIVO_BUILT_SITE,
// TARNIVO_WEB_SOURCE, TARNIVO_INSTALLED_WEB_FROM_PROGRAM, TARNIVO_TEST_DATA,
// TARNIVO_TEST_OUTPUT.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, cpSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { dirname, join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { crc32, deflateSync } from "node:zlib";
import { chromium } from "playwright-core";

const env = (name) => {
    const value = process.env[name];
    assert.ok(value, `${name} is not set; run this test through ctest`);
    return value;
};

const kChromium = "/usr/bin/chromium";
const kChromiumFlags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];
const kFixture = "hostile_ssids_four_hemispheres.kivel";

// The fixture's records in order: the position as the export gives it, the
// name as the window shows it (the conversion drops spaces; a hidden network
// is "nullid") and the window's position line.
const kRecords = [
    { lat: 47.6062095, lon: -122.3320708, name: 'Pike"Market"WiFi', gps: "N 47.6062095, W -122.3320708" },
    { lat: 47.6119945, lon: -122.3449458, name: "<script>window.pwned=1</script>", gps: "N 47.6119945, W -122.3449458" },
    { lat: 47.6119945, lon: -122.3320708, name: "</script><script>window.pwned=2</script>", gps: "N 47.6119945, W -122.3320708" },
    { lat: 47.6119945, lon: -122.3191958, name: '";window.pwned=3;"', gps: "N 47.6119945, W -122.3191958" },
    { lat: 47.6004245, lon: -122.3449458, name: "<img/src=x/onerror=window.pwned=4>", gps: "N 47.6004245, W -122.3449458" },
    { lat: 47.6004245, lon: -122.3320708, name: '"/onmouseover="window.pwned=5"/x="', gps: "N 47.6004245, W -122.3320708" },
    { lat: 47.6004245, lon: -122.3191958, name: "]]></script><svg/onload=window.pwned=6>", gps: "N 47.6004245, W -122.3191958" },
    { lat: 47.6062095, lon: -122.3449458, name: "Caf\u00e9'\\u0022&friends", gps: "N 47.6062095, W -122.3449458" },
    { lat: 47.6062095, lon: -122.3191958, name: "nullid", gps: "N 47.6062095, W -122.3191958" },
    { lat: -33.8568, lon: 151.2152967, name: "OperaHouseGuest", gps: "S -33.8568000, E 151.2152967" },
    { lat: -22.9519, lon: -43.2105, name: "Copacabana", gps: "S -22.9519000, W -43.2105000" },
    { lat: 35.6585805, lon: 139.7454329, name: "TokyoTower", gps: "N 35.6585805, E 139.7454329" },
];
const kMapSize = { width: 650, height: 500 };
const kIconAnchor = { x: 4, y: 16 };
const kLeafletZoom = 14; // the page's level 3

// Web Mercator pixel position at a Leaflet zoom.
function worldPixel(lat, lon, zoom) {
    const scale = 256 * 2 ** zoom;
    const phi = (lat * Math.PI) / 180;
    return {
        x: ((lon + 180) / 360) * scale,
        y: (0.5 - Math.log(Math.tan(Math.PI / 4 + phi / 2)) / (2 * Math.PI)) * scale,
    };
}

// A file URL as the programs write it: every byte but letters, digits,
// "-._~", "/" and ":" percent-encoded.
function expectedFileUrl(path) {
    let url = "file://";
    for (const byte of Buffer.from(path, "utf8")) {
        const c = String.fromCharCode(byte);
        url += /[A-Za-z0-9\-._~/:]/.test(c) ? c : "%" + byte.toString(16).toUpperCase().padStart(2, "0");
    }
    return url;
}

// A plain 256 x 256 tile: pale land with a darker edge, so tiles show.
function tilePicture() {
    const size = 256;
    const rows = Buffer.alloc((size * 3 + 1) * size);
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
            const edge = x === 0 || y === 0;
            const grid = x % 64 === 0 || y % 64 === 0;
            const colour = edge ? [200, 204, 190] : grid ? [226, 229, 216] : [238, 240, 230];
            rows.set(colour, y * (size * 3 + 1) + 1 + x * 3);
        }
    }
    const chunk = (type, data) => {
        const head = Buffer.alloc(8);
        head.writeUInt32BE(data.length);
        head.write(type, 4, "ascii");
        const tail = Buffer.alloc(4);
        tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])));
        return Buffer.concat([head, data, tail]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header.set([8, 2, 0, 0, 0], 8);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
        chunk("IDAT", deflateSync(rows)), chunk("IEND", Buffer.alloc(0))]);
}

async function startTileServer() {
    const picture = tilePicture();
    const requests = [];
    const server = createServer((request, response) => {
        const match = /^\/tiles\/(\d+)\/(\d+)\/(\d+)\.png$/.exec(request.url);
        if (!match) {
            response.writeHead(404).end();
            return;
        }
        requests.push({ z: Number(match[1]), x: Number(match[2]), y: Number(match[3]), referer: request.headers.referer });
        response.writeHead(200, { "Content-Type": "image/png", "Cache-Control": "no-store" }).end(picture);
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    return { server, port: server.address().port, requests };
}

// Converts the fixture with a program installed as share/../bin beside its
// site; the site's google.js takes its tiles from tileUrl.
function installAndConvert(prefix, tileUrl, output) {
    const program = join(prefix, "bin", "tarnivo-convert");
    const site = resolve(dirname(program), env("TARNIVO_INSTALLED_WEB_FROM_PROGRAM"));
    mkdirSync(dirname(program), { recursive: true });
    copyFileSync(env("TARNIVO_CONVERT"), program);
    for (const entry of ["donate.html", "leaflet", "map", "mapfiles"])
        cpSync(join(env("TARNIVO_BUILT_SITE"), entry), join(site, entry), { recursive: true });
    const tiles = join(prefix, "tiles.json");
    writeFileSync(tiles, JSON.stringify({ url: tileUrl, attribution: "Test tiles &copy; Tarnivo" }));
    const source = env("TARNIVO_WEB_SOURCE");
    execFileSync(process.execPath, [join(source, "tools", "build-google-js.mjs"), "--leaflet",
        join(source, "node_modules", "leaflet"), "--shim", join(source, "src", "map-api-shim.js"), "--tiles", tiles,
        "--out", site]);
    mkdirSync(output, { recursive: true });
    execFileSync(program, [join(env("TARNIVO_TEST_DATA"), kFixture), "-o", output]);
    return { site, page: join(output, "map.html") };
}

// A page that records its script errors and every request it makes that is
// neither a file nor the tile server.
async function openPage(context, url, allowedOrigin) {
    const page = await context.newPage();
    const problems = { errors: [], consoleErrors: [], outside: [], missingFiles: [] };
    page.on("pageerror", (error) => problems.errors.push(String(error)));
    page.on("console", (message) => {
        if (message.type() === "error" && !message.text().startsWith("Failed to load resource"))
            problems.consoleErrors.push(message.text());
    });
    page.on("requestfailed", (request) => {
        if (request.url().startsWith("file:"))
            problems.missingFiles.push(request.url().replace(/^.*\//, ""));
    });
    await page.route(/^(?!file:)/, (route) => {
        const requested = route.request().url();
        if (allowedOrigin && requested.startsWith(allowedOrigin + "/"))
            return route.continue();
        problems.outside.push(requested);
        return route.abort();
    });
    // The page asks for its tiles while its scripts run, before it has loaded.
    await page.goto(url);
    return { page, problems };
}

// Where the map puts a marker's map point, in the map's own pixels.
async function markerAnchors(page) {
    return page.evaluate((anchor) => {
        const map = document.getElementById("map").getBoundingClientRect();
        const border = document.getElementById("map").clientLeft;
        return [...document.querySelectorAll("#map .leaflet-marker-icon")].map((icon) => {
            const box = icon.getBoundingClientRect();
            return { x: box.left + anchor.x - map.left - border, y: box.top + anchor.y - map.top - border };
        });
    }, kIconAnchor);
}

function assertNear(actual, expected, what) {
    assert.ok(Math.abs(actual.x - expected.x) <= 1 && Math.abs(actual.y - expected.y) <= 1,
        `${what}: at (${actual.x}, ${actual.y}), expected (${expected.x}, ${expected.y})`);
}

const output = resolve(env("TARNIVO_TEST_OUTPUT"));
// A folder name that a file URL must percent-encode, to hold the installation.
const prefix = join(output, "Ann's maps #1 100% \u00e9");
let tileServer;
let browser;
let installed;

before(async () => {
    rmSync(output, { recursive: true, force: true });
    mkdirSync(output, { recursive: true });
    assert.ok(existsSync(kChromium), `${kChromium} is missing: run TARNIVO_INSTALL_TEST_TOOLS=1 scripts/install-deps.sh`);
    tileServer = await startTileServer();
    installed = installAndConvert(prefix, `http://127.0.0.1:${tileServer.port}/tiles/{z}/{x}/{y}.png`, join(output, "page"));
    // launch() gives every run an empty profile of its own.
    browser = await chromium.launch({ executablePath: kChromium, headless: true, args: kChromiumFlags });
});

after(async () => {
    await browser?.close();
    if (tileServer) {
        tileServer.server.closeAllConnections();
        await new Promise((done) => tileServer.server.close(done));
    }
});

describe("the converted map page", () => {
    let context;
    let page;
    let problems;
    const tileOrigin = () => `http://127.0.0.1:${tileServer.port}`;

    before(async () => {
        context = await browser.newContext({ viewport: { width: 1024, height: 800 } });
        ({ page, problems } = await openPage(context, expectedFileUrl(installed.page), tileOrigin()));
    });
    after(async () => context?.close());

    test("loads google.js from the installed site by its file URL", async () => {
        const html = readFileSync(installed.page, "latin1");
        assert.ok(html.includes(`<script src="${expectedFileUrl(installed.site)}/google.js"></script>`), "script element");
        assert.equal(await page.evaluate(() => typeof GMap), "function");
    });

    test("runs without a script error and asks nothing of outside hosts", () => {
        assert.deepEqual(problems.errors, []);
        assert.deepEqual(problems.consoleErrors, []);
        assert.deepEqual(problems.outside, []);
        // The frame picture is looked for beside the page; nothing writes it.
        assert.deepEqual(problems.missingFiles, ["frame2.jpg"]);
    });

    test("is centred on the first record at Leaflet zoom 14", async () => {
        const [first] = await markerAnchors(page);
        assertNear(first, { x: kMapSize.width / 2, y: kMapSize.height / 2 }, "first marker");
        assert.ok(tileServer.requests.length > 0, "no tile was requested");
        assert.deepEqual([...new Set(tileServer.requests.map((tile) => tile.z))], [kLeafletZoom]);
        const centre = worldPixel(kRecords[0].lat, kRecords[0].lon, kLeafletZoom);
        const centreTile = { x: Math.floor(centre.x / 256), y: Math.floor(centre.y / 256) };
        assert.ok(tileServer.requests.some((tile) => tile.x === centreTile.x && tile.y === centreTile.y),
            `the tile under the centre (${centreTile.x}, ${centreTile.y}) was not requested`);
        // A page opened from a file sends no Referer: the tile source must do without.
        assert.ok(tileServer.requests.every((tile) => tile.referer === undefined));
    });

    test("shows one marker per record where its latitude and longitude lie", async () => {
        const anchors = await markerAnchors(page);
        assert.equal(anchors.length, kRecords.length);
        assert.equal(await page.locator("#map .leaflet-marker-shadow").count(), kRecords.length);
        const centre = worldPixel(kRecords[0].lat, kRecords[0].lon, kLeafletZoom);
        kRecords.forEach((record, i) => {
            const world = worldPixel(record.lat, record.lon, kLeafletZoom);
            const expected = { x: kMapSize.width / 2 + world.x - centre.x, y: kMapSize.height / 2 + world.y - centre.y };
            assertNear(anchors[i], expected, `marker ${i + 1} (${record.gps})`);
        });
    });

    test("draws the marker and its shadow from the site's images", async () => {
        const images = await page.evaluate(() => ["#map .leaflet-marker-icon", "#map .leaflet-marker-shadow", "#MyInfo2 img"]
            .map((selector) => document.querySelector(selector))
            .map((image) => ({ src: image.src, width: image.naturalWidth, height: image.naturalHeight })));
        const site = expectedFileUrl(installed.site);
        assert.deepEqual(images.map((image) => image.src),
            [`${site}/map/test.png`, `${site}/mapfiles/dithshadow.gif`, `${site}/map/mygooglemaplogo.png`]);
        assert.deepEqual(images.slice(0, 2).map((image) => [image.width, image.height]), [[33, 38], [33, 38]]);
        assert.ok(images[2].width > 0, "the logo did not load");
    });

    test("shows the tiles' attribution", async () => {
        assert.match(await page.locator(".leaflet-control-attribution").innerText(), /Test tiles \u00a9 Tarnivo/);
    });

    test("opens each marker's window, above its anchor, with its text shown as text", async () => {
        for (const [i, record] of kRecords.entries()) {
            await page.evaluate(({ lat, lon }) => {
                map.closeInfoWindow();
                map.centerAndZoom(new GPoint(lon, lat), 3);
            }, record);
            const anchors = await markerAnchors(page);
            assertNear(anchors[i], { x: kMapSize.width / 2, y: kMapSize.height / 2 }, `marker ${i + 1} recentred`);

            const marker = page.locator("#map .leaflet-marker-icon").nth(i);
            await marker.click();
            // A closed window fades out; the new one is the last.
            const popup = page.locator("#map .leaflet-popup-content").last();
            await popup.waitFor();
            const lines = (await popup.innerText()).split("\n").filter((line) => line.trim() !== "");
            assert.deepEqual(lines, [record.name, `APMacID 00-1c-10-4a-5b-${(i + 1).toString(16).padStart(2, "0")}`,
                `GPS- ${record.gps}`], `window of marker ${i + 1}`);
            assert.deepEqual(await popup.evaluate((content) => [...content.querySelectorAll("*")].map((e) => e.tagName)),
                ["BR", "BR", "BR"], `markup in the window of marker ${i + 1}`);
            await popup.hover();

            // The window's tip points at the icon's info window anchor (3, 1);
            // Leaflet draws the point 6 pixels above its tip box's bottom edge.
            const tip = await page.locator("#map .leaflet-popup-tip-container").last().boundingBox();
            const icon = await marker.boundingBox();
            assert.ok(Math.abs(tip.x + tip.width / 2 - (icon.x + 3)) <= 1.5 && Math.abs(tip.y + tip.height - 6 - (icon.y + 1)) <= 1.5,
                `the window of marker ${i + 1} points at (${tip.x + tip.width / 2}, ${tip.y + tip.height - 6}), the icon is at (${icon.x}, ${icon.y})`);
            if (i === 0)
                await page.screenshot({ path: join(output, "map-page.png"), fullPage: true });
        }
        assert.equal(await page.evaluate(() => window.pwned), undefined, "a hostile network name ran");
        assert.deepEqual(problems.errors, []);
    });

    test("runs its unload script without error, on the page's own map", async () => {
        await page.evaluate(() => window.dispatchEvent(new Event("unload")));
        assert.deepEqual(problems.errors, []);
        assert.equal(await page.locator("#map .leaflet-marker-icon").count(), 0, "FixCrash clears the overlays");
        assert.equal(await page.locator("#map .leaflet-control-zoom").count(), 0, "FixCrash removes the large map control");
        await page.waitForFunction(() => !document.querySelector("#map .leaflet-popup"), null, { timeout: 5000 });
        await page.goto("about:blank");
        assert.deepEqual(problems.errors, []);
    });
});

describe("google.js", () => {
    test("adds nothing but the map API's G names to the global scope", async () => {
        const context = await browser.newContext();
        const blank = join(output, "blank.html");
        writeFileSync(blank, "<!DOCTYPE html><html><head></head><body></body></html>\n");
        const { page, problems } = await openPage(context, expectedFileUrl(blank), null);
        const before = await page.evaluate(() => Object.getOwnPropertyNames(window));
        await page.addScriptTag({ url: `${expectedFileUrl(installed.site)}/google.js` });
        const added = (await page.evaluate(() => Object.getOwnPropertyNames(window))).filter((name) => !before.includes(name));
        assert.deepEqual(added.sort(), ["GEvent", "GIcon", "GLargeMapControl", "GMap", "GMapTypeControl", "GMarker",
            "GPoint", "GScaleControl", "GSize", "GSmallMapControl", "GSmallZoomControl"]);
        assert.deepEqual(problems.errors, []);
        await context.close();
    });

    test("never throws: unknown calls, controls without new, a second map on the same element", async () => {
        const context = await browser.newContext();
        const { page, problems } = await openPage(context, expectedFileUrl(installed.page), `http://127.0.0.1:${tileServer.port}`);
        const result = await page.evaluate(() => {
            const second = new GMap(document.getElementById("map"));
            const outcomes = [
                typeof map.noSuchMethod(1, 2),
                typeof GMarker(new GPoint(1, 2)).noSuchMethod(),
                typeof GEvent.noSuchMethod(),
                typeof icon.noSuchMethod(),
            ];
            second.addControl(GSmallZoomControl());
            second.addControl({});
            second.addOverlay(null);
            second.centerAndZoom(new GPoint("x", "y"), "near");
            second.centerAndZoom(null, 3);
            new GMap(null).centerAndZoom(new GPoint(1, 2), 3);
            GEvent.addListener(null, "click", null);
            return {
                outcomes,
                sharedLevel: second.getZoomLevel(),
                centre: [second.getCenterLatLng().x, second.getCenterLatLng().y].map((degrees) => degrees.toFixed(7)),
                zoomControls: document.querySelectorAll("#map .leaflet-control-zoom").length,
            };
        });
        assert.deepEqual(result, {
            outcomes: ["undefined", "undefined", "undefined", "undefined"],
            sharedLevel: 3,
            centre: [kRecords[0].lon.toFixed(7), kRecords[0].lat.toFixed(7)],
            zoomControls: 2,
        });
        assert.deepEqual(problems.errors, []);
        await context.close();
    });

    test("keeps markers and windows working when no tile loads", async () => {
        const context = await browser.newContext();
        const { page, problems } = await openPage(context, expectedFileUrl(installed.page), null);
        assert.ok(problems.outside.length > 0, "the tiles were not even asked for");
        assert.equal(await page.locator("#map .leaflet-marker-icon").count(), kRecords.length);
        await page.locator("#map .leaflet-marker-icon").first().click();
        assert.equal((await page.locator("#map .leaflet-popup-content").innerText()).split("\n")[0], kRecords[0].name);
        assert.deepEqual(problems.errors, []);
        await context.close();
    });
});

describe("the page from the build tree's program", () => {
    test("loads the built site, shows the configured tiles' attribution and works", async (t) => {
        const folder = join(output, "build-tree");
        mkdirSync(folder, { recursive: true });
        execFileSync(env("TARNIVO_CONVERT"), [join(env("TARNIVO_TEST_DATA"), kFixture), "-o", folder]);
        const html = readFileSync(join(folder, "map.html"), "latin1");
        const script = /<script src="([^"]*)"><\/script>/.exec(html)[1];
        if (!script.startsWith("file:")) {
            t.skip(`this build loads its site from ${script}`);
            return;
        }
        assert.equal(script, `${expectedFileUrl(resolve(env("TARNIVO_BUILT_SITE")))}/google.js`);
        const context = await browser.newContext();
        // The configured tile source lies outside: the page may ask for it, and is refused.
        const { page, problems } = await openPage(context, expectedFileUrl(join(folder, "map.html")), null);
        assert.ok(problems.outside.length > 0 && problems.outside.every((url) => /^https?:\/\//.test(url)));
        assert.ok((await page.locator(".leaflet-control-attribution").innerText()).length > "Leaflet".length);
        assert.equal(await page.locator("#map .leaflet-marker-icon").count(), kRecords.length);
        await page.locator("#map .leaflet-marker-icon").first().click();
        await page.locator("#map .leaflet-popup-content").waitFor();
        assert.deepEqual(problems.errors, []);
        await context.close();
    });
});
