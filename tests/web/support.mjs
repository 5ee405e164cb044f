// What the browser tests here and the page benchmarks of bench/page share:
// Debian's Chromium and how it starts, a page watched for what must not
// happen, file URLs as the programs write them, PNG pictures read and
// written, a tile server on 127.0.0.1, the site's scripts built with other
// tiles, Web Mercator pixels, and the detailed page's data block.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deflateSync, inflateSync } from "node:zlib";
import { chromium } from "playwright-core";
import { pngChunk } from "../../web/tools/png.mjs";
import { packDataBlock, unpackDataBlock } from "./data-block.mjs";

export { chromium };

// A setting that CTest hands to the tests.
export function env(name) {
    const value = process.env[name];
    assert.ok(value, `${name} is not set; run this test through ctest`);
    return value;
}

export const kChromium = "/usr/bin/chromium";
// Converts the test log `fixture` with --details and `options` into the folder `out`,
// made when missing; gives the page's path.
export function convertDetails(fixture, out, options = []) {
    mkdirSync(out, { recursive: true });
    execFileSync(env("TARNIVO_CONVERT"), ["--details", ...options, join(env("TARNIVO_TEST_DATA"), fixture), "-o", out]);
    return join(out, "map.html");
}

// Headless, without the sandbox (which root cannot have) and the GPU, and
// without the calls that the browser makes of its own accord.
export const kChromiumFlags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];

// The browser, with `extraFlags` after the usual ones. launch() gives every
// run an empty profile of its own.
export async function launchBrowser(extraFlags = []) {
    assert.ok(existsSync(kChromium), `${kChromium} is missing: run TARNIVO_INSTALL_TEST_TOOLS=1 scripts/install-deps.sh`);
    return chromium.launch({ executablePath: kChromium, headless: true, args: [...kChromiumFlags, ...extraFlags] });
}

// Watches `page` for what must not happen: its script errors, its errors on
// the console (but for resources that fail to load) and its requests that
// are neither files nor for `allowedOrigin`, which are refused. The lists
// returned fill as the page runs.
export async function watchPage(page, allowedOrigin = null) {
    const problems = { errors: [], consoleErrors: [], outside: [] };
    page.on("pageerror", (error) => problems.errors.push(String(error)));
    page.on("console", (message) => {
        if (message.type() === "error" && !message.text().startsWith("Failed to load resource"))
            problems.consoleErrors.push(message.text());
    });
    await page.route(/^(?!file:)/, (route) => {
        const requested = route.request().url();
        if (allowedOrigin && requested.startsWith(allowedOrigin + "/"))
            return route.continue();
        problems.outside.push(requested);
        return route.abort();
    });
    return problems;
}

// Resolves, in the page, after two frames have been drawn, with the time of
// the second.
export const twoFrames = () =>
    new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now()))));

// A file URL as the programs write it: every byte but letters, digits,
// "-._~", "/" and ":" percent-encoded.
export function expectedFileUrl(path) {
    let url = "file://";
    for (const byte of Buffer.from(path, "utf8")) {
        const c = String.fromCharCode(byte);
        url += /[A-Za-z0-9\-._~/:]/.test(c) ? c : "%" + byte.toString(16).toUpperCase().padStart(2, "0");
    }
    return url;
}

// Web Mercator pixel position at a Leaflet zoom.
export function worldPixel(lat, lon, zoom) {
    const scale = 256 * 2 ** zoom;
    const phi = (lat * Math.PI) / 180;
    return {
        x: ((lon + 180) / 360) * scale,
        y: (0.5 - Math.log(Math.tan(Math.PI / 4 + phi / 2)) / (2 * Math.PI)) * scale,
    };
}

// The pixels of an 8-bit RGB or RGBA PNG without interlacing, as Chromium
// writes its screenshots: { width, height, pixel(x, y) -> [r, g, b] }.
export function decodePng(png) {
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

// A 256 x 256 map tile as an RGB PNG, each pixel of the colour
// `colourOf(x, y)` gives ([r, g, b]).
export function tilePicture(colourOf) {
    const size = 256;
    const rows = Buffer.alloc((size * 3 + 1) * size);
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x)
            rows.set(colourOf(x, y), y * (size * 3 + 1) + 1 + x * 3);
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header.set([8, 2, 0, 0, 0], 8);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), pngChunk("IHDR", header),
        pngChunk("IDAT", deflateSync(rows)), pngChunk("IEND", Buffer.alloc(0))]);
}

// A tile server on 127.0.0.1 that answers every tile of its `url` template
// with `picture` and records each request ({ z, x, y, referer }).
export async function startTileServer(picture) {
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
    const origin = `http://127.0.0.1:${server.address().port}`;
    return {
        origin,
        url: `${origin}/tiles/{z}/{x}/{y}.png`,
        requests,
        close: async () => {
            server.closeAllConnections();
            await new Promise((done) => server.close(done));
        },
    };
}

// Builds the site's scripts from `web`, a tree's web/ folder with its npm
// packages installed, into the folder `site`, with their tiles from
// `tiles` ({ url, attribution }).
export function buildSiteScripts(web, site, tiles) {
    const folder = mkdtempSync(join(tmpdir(), "tarnivo-tiles-"));
    try {
        const tileSource = join(folder, "tiles.json");
        writeFileSync(tileSource, JSON.stringify(tiles));
        execFileSync(process.execPath, [join(web, "tools", "build-site-scripts.mjs"), "--leaflet",
            join(web, "node_modules", "leaflet"), "--kdbush", join(web, "node_modules", "kdbush"), "--src", join(web, "src"),
            "--tiles", tileSource, "--out", site]);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The detailed page's data block, as the builder writes it.
const kDataBlock = /(<script type="application\/json" id="access-points">\r\n)([\s\S]*?)(\r\n<\/script>)/;

// The data block in its plain shape (data-block.mjs).
export function readDataBlock(html) {
    return unpackDataBlock(JSON.parse(kDataBlock.exec(html)[2]));
}

// `html` with `data`, of the plain shape, in its data block, packed and
// written as the builder writes it: no "<" in the block.
export function withDataBlock(html, data) {
    const text = JSON.stringify(packDataBlock(data)).replace(/</g, "\\u003c");
    return html.replace(kDataBlock, (all, opening, old, closing) => opening + text + closing);
}
