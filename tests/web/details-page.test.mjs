// The detailed outputs of tarnivo-convert --details: the page in headless
// Chromium (its legend, an icon per class, the pop-ups' facts, hostile text
// kept inert) and map.geojson checked by check-geojson. The page loads the
// build tree's site as a file; the configured tile source lies outside and
// is refused, which the markers and pop-ups do not need.
//
// Environment (set by CTest): TARNIVO_CONVERT, TARNIVO_BUILT_SITE,
// TARNIVO_TEST_DATA, TARNIVO_TEST_OUTPUT.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, rmSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { inflateSync } from "node:zlib";
import { check } from "@placemarkio/check-geojson";
import { chromium } from "playwright-core";

const env = (name) => {
    const value = process.env[name];
    assert.ok(value, `${name} is not set; run this test through ctest`);
    return value;
};

const kChromium = "/usr/bin/chromium";
const kChromiumFlags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--force-device-scale-factor=1"];
const kFixture = "details_mixed_classes.kivel";
const kClasses = ["open", "encrypted", "wep", "wpa", "wpa2", "wpa3", "enterprise", "unknown", "ad-hoc", "hidden"];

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
const kMapSize = { width: 650, height: 500 };

// A file URL as the programs write it.
function expectedFileUrl(path) {
    let url = "file://";
    for (const byte of Buffer.from(path, "utf8")) {
        const c = String.fromCharCode(byte);
        url += /[A-Za-z0-9\-._~/:]/.test(c) ? c : "%" + byte.toString(16).toUpperCase().padStart(2, "0");
    }
    return url;
}

// The pixels of an 8-bit RGB or RGBA PNG without interlacing, as Chromium
// writes its screenshots: { width, height, pixel(x, y) -> [r, g, b] }.
function decodePng(png) {
    let offset = 8;
    let width = 0;
    let height = 0;
    let channels = 0;
    const data = [];
    while (offset < png.length) {
        const length = png.readUInt32BE(offset);
        const type = png.toString("ascii", offset + 4, offset + 8);
        const body = png.subarray(offset + 8, offset + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            assert.equal(body[8], 8, "8-bit PNG");
            assert.equal(body[12], 0, "no interlacing");
            channels = { 2: 3, 6: 4 }[body[9]];
            assert.ok(channels, `colour type ${body[9]}`);
        } else if (type === "IDAT") {
            data.push(body);
        }
        offset += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        for (let x = 0; x < stride; ++x) {
            const value = raw[y * (stride + 1) + 1 + x];
            const left = x >= channels ? pixels[y * stride + x - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
            const paeth = () => {
                const p = left + up - upLeft;
                const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                return a <= b && a <= c ? left : b <= c ? up : upLeft;
            };
            const predicted = [0, left, up, (left + up) >> 1, paeth()][filter];
            pixels[y * stride + x] = (value + predicted) & 0xff;
        }
    }
    return { width, height, pixel: (x, y) => [...pixels.subarray(y * stride + x * channels, y * stride + x * channels + 3)] };
}

const output = resolve(env("TARNIVO_TEST_OUTPUT"));
const folder = join(output, "details");
let browser;
let sitePage;

before(async () => {
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
    execFileSync(env("TARNIVO_CONVERT"), ["--details", join(env("TARNIVO_TEST_DATA"), kFixture), "-o", folder]);
    sitePage = join(folder, "map.html");
    assert.ok(existsSync(kChromium), `${kChromium} is missing: run TARNIVO_INSTALL_TEST_TOOLS=1 scripts/install-deps.sh`);
    browser = await chromium.launch({ executablePath: kChromium, headless: true, args: kChromiumFlags });
});

after(async () => browser?.close());

describe("the detailed map page", () => {
    let context;
    let page;
    const problems = { errors: [], consoleErrors: [], outside: [] };
    let site;

    before(async (t) => {
        const html = readFileSync(sitePage, "utf8");
        const script = /<script src="([^"]*)\/google\.js"><\/script>/.exec(html)[1];
        site = script;
        context = await browser.newContext({ viewport: { width: 1100, height: 800 } });
        page = await context.newPage();
        page.on("pageerror", (error) => problems.errors.push(String(error)));
        page.on("console", (message) => {
            if (message.type() === "error" && !message.text().startsWith("Failed to load resource"))
                problems.consoleErrors.push(message.text());
        });
        await page.route(/^(?!file:)/, (route) => {
            problems.outside.push(route.request().url());
            return route.abort();
        });
        await page.goto(expectedFileUrl(sitePage));
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
    });
    after(async () => context?.close());

    test("loads the site's google.js and runs without a script error", async (t) => {
        if (!site.startsWith("file:")) {
            t.skip(`this build loads its site from ${site}`);
            return;
        }
        assert.equal(site, expectedFileUrl(resolve(env("TARNIVO_BUILT_SITE"))));
        assert.equal(await page.evaluate(() => typeof GMap), "function");
        assert.deepEqual(problems.errors, []);
        assert.deepEqual(problems.consoleErrors, []);
        // Only the configured tiles lie outside.
        assert.ok(problems.outside.every((url) => /^https?:\/\//.test(url)), problems.outside.join(" "));
    });

    test("shows a legend with the count of each class present, each with its icon", async () => {
        const rows = await page.evaluate(() => [...document.querySelectorAll("#legend li")].map((row) => ({
            key: row.className,
            label: row.querySelector(".label").textContent,
            count: row.querySelector(".count").textContent,
            image: row.querySelector("img").src,
            width: row.querySelector("img").naturalWidth,
        })));
        assert.deepEqual(rows.map(({ key, label, count }) => [key, label, count]), [
            ["open", "Open", "3"], ["encrypted", "Encrypted", "2"], ["unknown", "Security unknown", "1"],
            ["ad-hoc", "Ad-hoc", "1"], ["hidden", "Hidden", "1"]]);
        for (const row of rows) {
            assert.equal(row.image, `${site}/map/class-${row.key}.png`);
            assert.equal(row.width, 33, `the ${row.key} icon did not load`);
        }
        assert.ok(await page.locator("#legend").isVisible());
    });

    test("defines one icon per class, each an image of its own that loads", async () => {
        const icons = await page.evaluate(async () => Promise.all(Object.keys(icons).map(async (key) => {
            const image = new Image();
            image.src = icons[key].image;
            await image.decode().catch(() => {});
            return { key, src: icons[key].image, size: [image.naturalWidth, image.naturalHeight],
                anchor: [icons[key].iconAnchor.x, icons[key].iconAnchor.y] };
        })));
        assert.deepEqual(icons.map((icon) => icon.key), kClasses);
        for (const icon of icons) {
            assert.equal(icon.src, `${site}/map/class-${icon.key}.png`);
            assert.deepEqual(icon.size, [33, 38], `the ${icon.key} icon`);
            assert.deepEqual(icon.anchor, [4, 16]);
        }
    });

    test("draws every access point with its class's icon where it lies", async () => {
        assert.equal(await page.evaluate(() => accessPoints.length), kAccessPoints.length);
        const map = await page.locator("#map").evaluate((element) => {
            const box = element.getBoundingClientRect();
            return { x: Math.round(box.left + element.clientLeft), y: Math.round(box.top + element.clientTop) };
        });
        for (const [i, point] of kAccessPoints.entries()) {
            await page.evaluate(({ lat, lon }) => {
                map.closeInfoWindow();
                map.centerAndZoom(new GPoint(lon, lat), 3);
            }, point);
            await page.waitForTimeout(50);
            // The icon's map point, the middle of its dot, is now the map's middle.
            const centre = { x: map.x + kMapSize.width / 2, y: map.y + kMapSize.height / 2 };
            const shot = decodePng(await page.screenshot({ clip: { x: centre.x - 1, y: centre.y - 1, width: 3, height: 3 } }));
            const colour = shot.pixel(1, 1);
            const expected = kColours[point.apClass];
            assert.ok(colour.every((value, c) => Math.abs(value - expected[c]) <= 8),
                `access point ${i + 1} (${point.apClass}) is drawn in ${colour}, its class's colour is ${expected}`);
        }
    });

    test("opens pop-ups with the facts, hostile text shown as text", async () => {
        const popupLines = async (i) => {
            await page.evaluate((index) => {
                map.closeInfoWindow();
                GEvent.trigger(accessPoints[index], "click");
            }, i);
            const popup = page.locator("#map .leaflet-popup-content").last();
            await popup.waitFor();
            const lines = (await popup.innerText()).split("\n").filter((line) => line.trim() !== "");
            const tags = await popup.evaluate((content) => [...content.querySelectorAll("*")].map((e) => e.tagName));
            assert.ok(tags.every((tag) => tag === "BR"), `markup in pop-up ${i + 1}: ${tags}`);
            return lines;
        };
        for (const [i, point] of kAccessPoints.entries())
            assert.equal((await popupLines(i))[0], point.title, `pop-up ${i + 1}`);
        assert.deepEqual(await popupLines(3), ["Harbour Mesh", "MAC: 02:1c:10:4a:5b:04", "Class: Ad-hoc",
            "Encryption: encrypted", "Channel: 10", "Signal: -82 dBm", "Noise: -100 dBm", "SNR: 18 dB", "Data rate: 2 Mbit/s",
            "First seen: 2004-06-05T23:59:59Z", "Position: -33.8568000, 151.2152967"]);
        assert.deepEqual(await popupLines(4), ['Tower "Guest" & Co', "MAC: 00:1c:10:4a:5b:05", "Class: Open",
            "Encryption: none", "Channel: 6", "Signal: -75 dBm", "Noise: -100 dBm", "SNR: 25 dB", "Data rate: 11 Mbit/s",
            "First seen: 2004-06-06T00:00:05Z", "AP name: </script><img src=x onerror=window.pwned=2>",
            "Position: 35.6585805, 139.7454329"]);
        await page.screenshot({ path: join(output, "details-page.png"), fullPage: true });
        assert.equal(await page.evaluate(() => window.pwned), undefined, "hostile text ran");
        assert.deepEqual(problems.errors, []);
    });
});

describe("map.geojson", () => {
    test("is valid GeoJSON with one Point feature per access point", () => {
        const text = readFileSync(join(folder, "map.geojson"), "utf8");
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
        assert.deepEqual(collection.features.map((feature) => feature.properties.name ?? null), [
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
