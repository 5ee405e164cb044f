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
import { copyFileSync, cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { buildSiteScripts, decodePng, env, expectedFileUrl, launchBrowser, startTileServer, tilePicture, twoFrames,
    watchPage, worldPixel } from "./support.mjs";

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

// A plain tile: pale land with a darker edge and a grid, so tiles show.
const kTile = tilePicture((x, y) => (x === 0 || y === 0 ? [200, 204, 190] : x % 64 === 0 || y % 64 === 0 ? [226, 229, 216]
    : [238, 240, 230]));

// Converts the fixture with a program installed as share/../bin beside its
// site; the site's google.js takes its tiles from tileUrl.
function installAndConvert(prefix, tileUrl, output) {
    const program = join(prefix, "bin", "tarnivo-convert");
    const site = resolve(dirname(program), env("TARNIVO_INSTALLED_WEB_FROM_PROGRAM"));
    mkdirSync(dirname(program), { recursive: true });
    copyFileSync(env("TARNIVO_CONVERT"), program);
    for (const entry of ["donate.html", "leaflet", "kdbush", "map", "mapfiles"])
        cpSync(join(env("TARNIVO_BUILT_SITE"), entry), join(site, entry), { recursive: true });
    buildSiteScripts(env("TARNIVO_WEB_SOURCE"), site, { url: tileUrl, attribution: "Test tiles &copy; Tarnivo" });
    mkdirSync(output, { recursive: true });
    execFileSync(program, [join(env("TARNIVO_TEST_DATA"), kFixture), "-o", output]);
    return { site, page: join(output, "map.html") };
}

// A page that records its script errors, the files it asks for and those
// missing, and every request it makes that is neither a file nor the tile
// server.
async function openPage(context, url, allowedOrigin) {
    const page = await context.newPage();
    const problems = await watchPage(page, allowedOrigin);
    problems.files = [];
    problems.missingFiles = [];
    page.on("request", (request) => {
        if (request.url().startsWith("file:"))
            problems.files.push(request.url());
    });
    page.on("requestfailed", (request) => {
        if (request.url().startsWith("file:"))
            problems.missingFiles.push(request.url().replace(/^.*\//, ""));
    });
    // The page asks for its tiles while its scripts run, before it has loaded.
    await page.goto(url);
    return { page, problems };
}

// The markers drawn in view, in drawing order, from the elements that give
// keyboard users each marker in view: each picture's box and its map point,
// in the map's own pixels.
async function markerPictures(page) {
    return page.evaluate((anchor) => {
        const map = document.getElementById("map").getBoundingClientRect();
        const border = document.getElementById("map").clientLeft;
        return [...document.querySelectorAll("#map .tarnivo-marker-key")].map((key) => {
            const box = key.getBoundingClientRect();
            const left = box.left - map.left - border;
            const top = box.top - map.top - border;
            return { left, top, width: box.width, height: box.height, x: left + anchor.x, y: top + anchor.y };
        });
    }, kIconAnchor);
}

async function markerAnchors(page) {
    return (await markerPictures(page)).map(({ x, y }) => ({ x, y }));
}

// A point of the map, in the map's own pixels, in page pixels.
async function pagePoint(page, point) {
    const box = await page.locator("#map").boundingBox();
    const border = await page.evaluate(() => document.getElementById("map").clientLeft);
    return { x: box.x + border + point.x, y: box.y + border + point.y };
}

// The colour of one pixel of the map, as the screen shows it.
async function colourAt(page, point) {
    const at = await pagePoint(page, point);
    const png = await page.screenshot({ clip: { x: Math.round(at.x), y: Math.round(at.y), width: 1, height: 1 } });
    const [r, g, b] = decodePng(png).pixel(0, 0);
    return { r, g, b };
}

// The marker's dot, at its map point, is orange.
function isMarkerDot({ r, g, b }) {
    return r > 180 && g > 40 && g < 130 && b < 80;
}

async function clickMapAt(page, point) {
    const at = await pagePoint(page, point);
    await page.mouse.click(at.x, at.y);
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
    tileServer = await startTileServer(kTile);
    installed = installAndConvert(prefix, tileServer.url, join(output, "page"));
    browser = await launchBrowser();
});

after(async () => {
    await browser?.close();
    await tileServer?.close();
});

describe("the converted map page", () => {
    let context;
    let page;
    let problems;

    before(async () => {
        context = await browser.newContext({ viewport: { width: 1024, height: 800 } });
        ({ page, problems } = await openPage(context, expectedFileUrl(installed.page), tileServer.origin));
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
        assert.ok(isMarkerDot(await colourAt(page, first)), "the first marker's dot is not drawn at the centre");
        assert.ok(tileServer.requests.length > 0, "no tile was requested");
        assert.deepEqual([...new Set(tileServer.requests.map((tile) => tile.z))], [kLeafletZoom]);
        const centre = worldPixel(kRecords[0].lat, kRecords[0].lon, kLeafletZoom);
        const centreTile = { x: Math.floor(centre.x / 256), y: Math.floor(centre.y / 256) };
        assert.ok(tileServer.requests.some((tile) => tile.x === centreTile.x && tile.y === centreTile.y),
            `the tile under the centre (${centreTile.x}, ${centreTile.y}) was not requested`);
        // A page opened from a file sends no Referer: the tile source must do without.
        assert.ok(tileServer.requests.every((tile) => tile.referer === undefined));
    });

    test("shows one marker per record in view where its latitude and longitude lie", async () => {
        // The records in Seattle are in view; the others are checked when the
        // map is centred on each of them below.
        const inView = kRecords.filter((record) => record.lon < -100);
        const pictures = await markerPictures(page);
        assert.equal(pictures.length, inView.length);
        const centre = worldPixel(kRecords[0].lat, kRecords[0].lon, kLeafletZoom);
        for (const [i, record] of inView.entries()) {
            const world = worldPixel(record.lat, record.lon, kLeafletZoom);
            const expected = { x: kMapSize.width / 2 + world.x - centre.x, y: kMapSize.height / 2 + world.y - centre.y };
            assertNear(pictures[i], expected, `marker ${i + 1} (${record.gps})`);
            assert.deepEqual([pictures[i].width, pictures[i].height], [33, 38], `picture of marker ${i + 1}`);
            assert.ok(isMarkerDot(await colourAt(page, pictures[i])), `the dot of marker ${i + 1} is not drawn`);
        }
        assert.equal(isMarkerDot(await colourAt(page, { x: 5, y: 5 })), false, "a corner of the map shows a marker");
    });

    test("draws the marker and its shadow from the site's images", async () => {
        const site = expectedFileUrl(installed.site);
        const images = await page.evaluate((urls) => Promise.all(urls.map((url) => new Promise((done) => {
            const image = new Image();
            image.onload = () => done([image.naturalWidth, image.naturalHeight]);
            image.onerror = () => done(null);
            image.src = url;
        }))), [`${site}/map/test.png`, `${site}/mapfiles/dithshadow.gif`]);
        assert.deepEqual(images, [[33, 38], [33, 38]]);
        assert.ok(problems.files.includes(`${site}/map/test.png`) && problems.files.includes(`${site}/mapfiles/dithshadow.gif`),
            "the page did not load the marker's images");
        assert.equal(await page.evaluate(() => document.querySelector("#MyInfo2 img").src), `${site}/map/mygooglemaplogo.png`);
        assert.ok(await page.evaluate(() => document.querySelector("#MyInfo2 img").naturalWidth) > 0, "the logo did not load");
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
            await page.evaluate(twoFrames);
            const centre = { x: kMapSize.width / 2, y: kMapSize.height / 2 };
            const icon = (await markerPictures(page)).find((picture) => Math.abs(picture.x - centre.x) <= 1 && Math.abs(picture.y - centre.y) <= 1);
            assert.ok(icon, `marker ${i + 1} is not at the centre once recentred`);
            assert.ok(isMarkerDot(await colourAt(page, icon)), `the dot of marker ${i + 1} is not drawn at the centre`);

            await clickMapAt(page, icon);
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
            const iconOnPage = await pagePoint(page, { x: icon.left, y: icon.top });
            assert.ok(Math.abs(tip.x + tip.width / 2 - (iconOnPage.x + 3)) <= 1.5 && Math.abs(tip.y + tip.height - 6 - (iconOnPage.y + 1)) <= 1.5,
                `the window of marker ${i + 1} points at (${tip.x + tip.width / 2}, ${tip.y + tip.height - 6}), the icon is at (${iconOnPage.x}, ${iconOnPage.y})`);
            if (i === 0)
                await page.screenshot({ path: join(output, "map-page.png"), fullPage: true });
        }
        assert.equal(await page.evaluate(() => window.pwned), undefined, "a hostile network name ran");
        assert.deepEqual(problems.errors, []);
    });

    test("opens nothing on a click just outside a marker's picture", async () => {
        await page.evaluate(async () => {
            map.closeInfoWindow();
            map.centerAndZoom(new GPoint(-122.3320708, 47.6062095), 3);
        });
        await page.waitForFunction(() => !document.querySelector("#map .leaflet-popup"), null, { timeout: 5000 });
        const [first] = await markerPictures(page);
        // The map may stand at a fraction of a pixel; these are the page's
        // whole pixels just outside the picture's box on each side.
        const topLeft = await pagePoint(page, { x: first.left, y: first.top });
        const bottomRight = await pagePoint(page, { x: first.left + first.width, y: first.top + first.height });
        const anchor = await pagePoint(page, first);
        const middle = { x: Math.round(anchor.x), y: Math.round(anchor.y) };
        for (const outside of [{ x: Math.ceil(topLeft.x) - 1, y: middle.y }, { x: middle.x, y: Math.ceil(topLeft.y) - 1 },
            { x: Math.ceil(bottomRight.x), y: middle.y }, { x: middle.x, y: Math.ceil(bottomRight.y) }]) {
            await page.mouse.click(outside.x, outside.y);
            await page.waitForTimeout(50);
            assert.equal(await page.locator("#map .leaflet-popup").count(), 0,
                `a click at (${outside.x}, ${outside.y}) opened a window; the picture is (${topLeft.x}, ${topLeft.y}) to (${bottomRight.x}, ${bottomRight.y})`);
        }
        await clickMapAt(page, { x: first.left + 1, y: first.top + 1 });
        await page.locator("#map .leaflet-popup-content").waitFor();
    });

    test("shows a hand over a marker and the map's own pointer elsewhere", async () => {
        const [first] = await markerPictures(page);
        const hover = async (point) => {
            const at = await pagePoint(page, point);
            await page.mouse.move(at.x, at.y);
            return page.evaluate(() => getComputedStyle(document.querySelector("#map canvas")).cursor);
        };
        await page.evaluate(() => {
            window.pointed = [];
            const [first] = Object.values(window).filter((value) => value instanceof GMarker);
            GEvent.addListener(first, "mouseover", () => window.pointed.push("over"));
            GEvent.addListener(first, "mouseout", () => window.pointed.push("out"));
        });
        const away = { x: 5, y: kMapSize.height / 2 };
        await hover(away);
        await page.evaluate(() => {
            window.pointed = [];
        });
        assert.equal(await hover(first), "pointer");
        assert.notEqual(await hover(away), "pointer");
        assert.deepEqual(await page.evaluate(() => window.pointed), ["over", "out"]);
    });

    test("lets keyboard users reach a marker with Tab and open its window with Enter", async () => {
        await page.evaluate(() => map.closeInfoWindow());
        await page.waitForFunction(() => !document.querySelector("#map .leaflet-popup"), null, { timeout: 5000 });
        await page.locator("#map .tarnivo-marker-key").first().focus();
        await page.keyboard.press("Tab");
        await page.keyboard.press("Enter");
        const lines = (await page.locator("#map .leaflet-popup-content").last().innerText()).split("\n");
        assert.equal(lines[0], kRecords[1].name, "Tab went on to the second marker");
    });

    test("gives a click where markers overlap to the one added last", async () => {
        const [first] = await markerPictures(page);
        await page.evaluate(() => {
            map.closeInfoWindow();
            window.clicked = [];
            for (const [name, lng] of [["lower", -122.3320708], ["upper", -122.3319]]) {
                const marker = new GMarker(new GPoint(lng, 47.6062095), icon);
                map.addOverlay(marker);
                GEvent.addListener(marker, "click", () => window.clicked.push(name));
            }
        });
        await page.evaluate(twoFrames);
        const pictures = await markerPictures(page);
        assert.equal(pictures.length, kRecords.filter((record) => record.lon < -100).length + 2, "markers added after load are drawn");
        const upper = pictures.at(-1);
        assert.ok(upper.x > first.x && upper.x - first.x < 20, `the upper marker is at (${upper.x}, ${upper.y})`);
        // Where the three pictures overlap, then where only the first two do.
        await clickMapAt(page, { x: upper.left + 2, y: upper.y });
        await clickMapAt(page, { x: first.left + 1, y: first.y });
        assert.deepEqual(await page.evaluate(() => window.clicked), ["upper", "lower"]);
    });

    test("clears its markers with clearOverlays and draws those added after", async () => {
        const [first] = await markerPictures(page);
        await page.evaluate(() => {
            map.closeInfoWindow();
            map.clearOverlays();
        });
        await page.evaluate(twoFrames);
        assert.equal(await page.locator("#map .tarnivo-marker-key").count(), 0);
        assert.equal(isMarkerDot(await colourAt(page, first)), false, "a cleared marker is still drawn");
        await page.evaluate(() => {
            const again = new GMarker(new GPoint(-122.3320708, 47.6062095), icon);
            map.addOverlay(again);
            GEvent.addListener(again, "click", () => again.openInfoWindowHtml("again"));
        });
        await page.evaluate(twoFrames);
        assert.ok(isMarkerDot(await colourAt(page, first)), "a marker added after clearOverlays is not drawn");
        await clickMapAt(page, first);
        assert.equal(await page.locator("#map .leaflet-popup-content").last().innerText(), "again");

        await page.evaluate(() => {
            map.closeInfoWindow();
            window.removed = new GMarker(new GPoint(-122.3320708, 47.6062095), icon);
            map.addOverlay(window.removed);
            map.removeOverlay(window.removed);
        });
        await page.evaluate(twoFrames);
        // The removed marker stood on top of this one, which shows again.
        assert.equal(await page.locator("#map .tarnivo-marker-key").count(), 1, "a removed marker is still drawn");
        assert.ok(isMarkerDot(await colourAt(page, first)), "removing a marker took another away");
    });

    test("runs its unload script without error, on the page's own map", async () => {
        const [marker] = await markerPictures(page);
        await page.evaluate(() => window.dispatchEvent(new Event("unload")));
        assert.deepEqual(problems.errors, []);
        await page.evaluate(twoFrames);
        assert.equal(await page.locator("#map .tarnivo-marker-key").count(), 0, "FixCrash clears the overlays");
        assert.equal(isMarkerDot(await colourAt(page, marker)), false, "FixCrash clears the overlays from the canvas");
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
        const { page, problems } = await openPage(context, expectedFileUrl(installed.page), tileServer.origin);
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

    test("tells the map's listeners of zooms, moves, clicks and windows", async () => {
        const context = await browser.newContext();
        const { page, problems } = await openPage(context, expectedFileUrl(installed.page), tileServer.origin);
        await page.evaluate(() => {
            window.heard = [];
            for (const name of ["zoom", "moveend", "click", "infowindowopen", "infowindowclose"]) {
                GEvent.addListener(map, name, (...args) => window.heard.push([name, ...args.map((arg) =>
                    arg && typeof arg === "object" ? [arg.x.toFixed(4), arg.y.toFixed(4)] : arg)]));
            }
            map.zoomTo(5);
            map.openInfoWindowHtml(new GPoint(-122.3320708, 47.6062095), undefined);
        });
        assert.equal(await page.locator("#map .leaflet-popup-content").innerText(), "", "a window of undefined shows nothing");
        await page.evaluate(() => map.closeInfoWindow());
        // A click on the map away from every marker.
        await clickMapAt(page, { x: 60, y: kMapSize.height - 60 });
        const heard = await page.evaluate(() => window.heard);
        assert.deepEqual(heard.slice(0, 2), [["zoom", 3, 5], ["moveend"]]);
        assert.deepEqual(heard.filter(([name]) => name.startsWith("infowindow")).map(([name]) => name),
            ["infowindowopen", "infowindowclose"]);
        const click = heard.find(([name]) => name === "click");
        assert.ok(click && click[1] === null && Number(click[2][0]) < -122.34 && Number(click[2][1]) < 47.6,
            `the map's click listener heard ${JSON.stringify(click)}`);
        assert.deepEqual(problems.errors, []);
        await context.close();
    });

    test("keeps markers and windows working when no tile loads", async () => {
        const context = await browser.newContext();
        const { page, problems } = await openPage(context, expectedFileUrl(installed.page), null);
        assert.ok(problems.outside.length > 0, "the tiles were not even asked for");
        await page.evaluate(twoFrames);
        const [first] = await markerPictures(page);
        assert.ok(isMarkerDot(await colourAt(page, first)), "the first marker is not drawn");
        await clickMapAt(page, first);
        assert.equal((await page.locator("#map .leaflet-popup-content").innerText()).split("\n")[0], kRecords[0].name);
        assert.deepEqual(problems.errors, []);
        await context.close();
    });
});

describe("markers that crowd the view", () => {
    // A page of 300 access points: on one place, or packed a few metres apart.
    async function openDrive(name, spacing) {
        const lines = ["# $Creator: Network Stumbler Version 0.4.0", "# $Format: wi-scan summary with extensions",
            "# Latitude\tLongitude\t( SSID )\tType\t( BSSID )\tTime (GMT)\t[ SNR Sig Noise ]\t# ( Name )\tFlags\tChannelbits\tBcnIntvl",
            "# $DateGMT: 2007-05-02"];
        for (let i = 0; i < 300; ++i) {
            const lat = (47.6 + Math.floor(i / 20) * spacing).toFixed(7);
            const lon = (122.4 - (i % 20) * spacing).toFixed(7);
            const mac = i.toString(16).padStart(6, "0").replace(/(..)(?=.)/g, "$1:");
            lines.push(`N ${lat}\tW ${lon}\t( ap${i} )\tBSS\t( 00:1c:10:${mac} )\t18:01:00 (GMT)\t[ 20 69 49 ]\t# (  )\t0011\t00000040\t100`);
        }
        const folder = join(output, name);
        mkdirSync(folder, { recursive: true });
        writeFileSync(join(folder, "drive.kivel"), lines.join("\r\n") + "\r\n");
        execFileSync(join(prefix, "bin", "tarnivo-convert"), [join(folder, "drive.kivel"), "-o", folder]);
        const context = await browser.newContext({ viewport: { width: 1024, height: 800 } });
        const { page, problems } = await openPage(context, expectedFileUrl(join(folder, "map.html")), tileServer.origin);
        await page.evaluate(twoFrames);
        assert.deepEqual(problems.errors, []);
        return { context, page };
    }

    // The height in pixels of what is drawn on the blank ground within 100
    // pixels of the map's centre, where the first access point lies.
    async function drawnHeight(page) {
        const shot = await page.locator("#map").screenshot();
        return page.evaluate(async ({ png, size }) => {
            const image = new Image();
            image.src = "data:image/png;base64," + png;
            await image.decode();
            const canvas = document.createElement("canvas");
            canvas.width = image.width;
            canvas.height = image.height;
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            const left = Math.round(size.width / 2) - 100;
            const top = Math.round(size.height / 2) - 100;
            const pixels = context.getImageData(left, top, 200, 200).data;
            const ground = pixels.slice(0, 3);
            let first = null;
            let last = null;
            for (let y = 0; y < 200; ++y) {
                for (let x = 0; x < 200; ++x) {
                    const at = (y * 200 + x) * 4;
                    if ([0, 1, 2].some((c) => Math.abs(pixels[at + c] - ground[c]) > 40)) {
                        first = first ?? y;
                        last = y;
                    }
                }
            }
            return first === null ? 0 : last - first + 1;
        }, { png: shot.toString("base64"), size: kMapSize });
    }

    test("draws a packed crowd small and a stack on one place whole", async () => {
        const stack = await openDrive("crowd-stack", 0);
        const wholeHeight = await drawnHeight(stack.page);
        await stack.context.close();
        assert.ok(wholeHeight >= 20, `a stack on one place is drawn only ${wholeHeight} pixels high`);

        // 300 places within about 3 pixels: whole pictures would stand more
        // than a picture's height, small ones well under it.
        const crowd = await openDrive("crowd-packed", 0.00001);
        const crowdHeight = await drawnHeight(crowd.page);
        await crowd.context.close();
        assert.ok(crowdHeight > 0 && crowdHeight < wholeHeight * 0.7,
            `a packed crowd is drawn ${crowdHeight} pixels high, a whole picture ${wholeHeight}`);
    });
});

describe("a page of 30,000 access points", () => {
    test("becomes ready, draws its markers and opens the window of the one on top", async () => {
        const records = 30000;
        const lines = ["# $Creator: Network Stumbler Version 0.4.0", "# $Format: wi-scan summary with extensions",
            "# Latitude\tLongitude\t( SSID )\tType\t( BSSID )\tTime (GMT)\t[ SNR Sig Noise ]\t# ( Name )\tFlags\tChannelbits\tBcnIntvl",
            "# $DateGMT: 2007-05-02"];
        // A grid of 200 x 150 access points 0.0005 degrees apart, north-east of the first.
        for (let i = 0; i < records; ++i) {
            const lat = (47.6 + Math.floor(i / 200) * 0.0005).toFixed(7);
            const lon = (122.4 - (i % 200) * 0.0005).toFixed(7);
            const mac = i.toString(16).padStart(6, "0").replace(/(..)(?=.)/g, "$1:");
            lines.push(`N ${lat}\tW ${lon}\t( ap${i} )\tBSS\t( 00:1c:10:${mac} )\t18:01:00 (GMT)\t[ 20 69 49 ]\t# (  )\t0011\t00000040\t100`);
        }
        const folder = join(output, "30k");
        mkdirSync(folder, { recursive: true });
        writeFileSync(join(folder, "grid.kivel"), lines.join("\r\n") + "\r\n");
        execFileSync(join(prefix, "bin", "tarnivo-convert"), [join(folder, "grid.kivel"), "-o", folder]);

        const context = await browser.newContext({ viewport: { width: 1024, height: 800 } });
        const { page, problems } = await openPage(context, expectedFileUrl(join(folder, "map.html")), tileServer.origin);
        await page.evaluate(twoFrames);
        assert.deepEqual(problems.errors, []);
        const centre = { x: kMapSize.width / 2, y: kMapSize.height / 2 };
        // Close in, the markers stand apart as whole pictures.
        await page.evaluate(() => map.zoomTo(0));
        await page.evaluate(twoFrames);
        assert.ok(isMarkerDot(await colourAt(page, centre)), "the first marker is not drawn at the centre");
        await clickMapAt(page, centre);
        assert.equal((await page.locator("#map .leaflet-popup-content").last().innerText()).split("\n")[0], "ap0");
        // Zoomed out, the grid is one blob of small pictures, still clickable.
        await page.evaluate(() => {
            map.closeInfoWindow();
            map.zoomTo(6);
        });
        await page.evaluate(twoFrames);
        assert.equal(await page.evaluate(() => map.getZoomLevel()), 6);
        await page.waitForFunction(() => !document.querySelector("#map .leaflet-popup"), null, { timeout: 5000 });
        // The grid lies north-east of the centre; small pictures leave gaps,
        // so some of these points may fall between them, but not all.
        for (let step = 1; step <= 8 && (await page.locator("#map .leaflet-popup").count()) === 0; ++step) {
            await clickMapAt(page, { x: centre.x + 5 * step, y: centre.y - 4 * step });
            await page.waitForTimeout(50);
        }
        await page.locator("#map .leaflet-popup-content").waitFor({ timeout: 1000 });
        assert.match(await page.locator("#map .leaflet-popup-content").innerText(), /^ap\d+\n/);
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
        await page.evaluate(twoFrames);
        const [first] = await markerPictures(page);
        await clickMapAt(page, first);
        await page.locator("#map .leaflet-popup-content").waitFor();
        assert.deepEqual(problems.errors, []);
        await context.close();
    });
});
