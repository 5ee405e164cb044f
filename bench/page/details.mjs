// The detailed page (tarnivo-convert --details) at 100k and 1M access
// points, beside two pages of the same drive:
// - the floor: the same page with an empty data block, which costs only
//   the page's own script, Leaflet and the tiles;
// - the anchor: plain Leaflet and one canvas that draws every point from a
//   JSON array of [lat, lon, ssid, mac] rows, no object per point, redrawn
//   on each move: the simplest fast page that the same tools give.
// For each it prints ready time (until <html data-ready="true">, which all
// three set when their first view is drawn), the worst frame while a mouse
// pans the map and lets go, JS heap and renderer memory, and page bytes per
// access point; for the detailed page also the time from a filter change
// (a class ticked or unticked, a minimum signal set or cleared) to its
// redraw, the median of six; and how much of the detailed page's ready time
// its route costs, against the same page without it.
//
//   node bench/page/details.mjs [--build DIR] [--sizes 100000,1000000] [--runs N]
//
// Needs tarnivo-convert, generate-export and the site built in DIR
// (cmake --build DIR --target tarnivo-convert tarnivo_web generate-export)
// and playwright-core from tests/web. Tiles come from a blank tile server
// on 127.0.0.1; any other request is refused. Figures are medians over the
// runs.
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium, kChromium, kChromiumFlags, readDataBlock, withDataBlock } from "../../tests/web/support.mjs";
import { convertDrive, parseOptions, root } from "./drive-page.mjs";
import { median, rendererMemory, siteWithLocalTiles, startBlankTileServer, worstPanFrame } from "./measures.mjs";

const kViewport = { width: 1280, height: 800 };
const kChanges = 6;

function parseArguments(argv) {
    const options = parseOptions(argv, { sizes: "100000,1000000", runs: "1" });
    return { build: options.build, sizes: options.sizes.split(",").map(Number), runs: Number(options.runs) };
}

// The anchor page of the access points in `data` (the detailed page's data
// block): Leaflet from the site, the rows as one JSON array, and a canvas
// over the map that draws every row on each move.
function anchorPage(site, data, tileUrl) {
    const points = data.accessPoints;
    const column = (key) => points.facts.find((fact) => fact.key === key)?.values ?? [];
    const names = column("name");
    const macs = column("mac");
    const rows = [];
    for (let i = 0; i < points.count; ++i) {
        rows.push([points.lat[i], points.lon[i], names[i] === null ? "" : points.strings[names[i]],
            macs[i] === null ? "" : points.strings[macs[i]]]);
    }
    const leaflet = pathToFileURL(join(root, "web", "node_modules", "leaflet", "dist")).href;
    return `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Anchor</title>
<link rel="stylesheet" href="${leaflet}/leaflet.css">
<style>html, body, #map { height: 100%; margin: 0; }</style>
<script src="${leaflet}/leaflet.js"></script></head>
<body><div id="map"></div>
<script>var rows = ${JSON.stringify(rows).replace(/</g, "\\u003c")};</script>
<script>
var map = L.map("map");
L.tileLayer(${JSON.stringify(tileUrl)}, { maxZoom: 18 }).addTo(map);
var canvas = document.createElement("canvas");
canvas.style.position = "absolute";
canvas.style.left = canvas.style.top = "0";
canvas.style.zIndex = 450;
canvas.style.pointerEvents = "none";
map.getContainer().appendChild(canvas);
function draw() {
    var size = map.getSize();
    canvas.width = size.x;
    canvas.height = size.y;
    var context = canvas.getContext("2d");
    context.fillStyle = "#c81e1e";
    var scale = 256 * Math.pow(2, map.getZoom());
    var origin = map.project(map.containerPointToLatLng([0, 0]));
    for (var i = 0; i < rows.length; ++i) {
        var sin = Math.sin(rows[i][0] * Math.PI / 180);
        var x = (rows[i][1] / 360 + 0.5) * scale - origin.x;
        var y = (0.5 - Math.log((1 + sin) / (1 - sin)) / (4 * Math.PI)) * scale - origin.y;
        if (x >= -2 && y >= -2 && x <= size.x + 2 && y <= size.y + 2)
            context.fillRect(x - 2, y - 2, 4, 4);
    }
}
var south = Infinity, west = Infinity, north = -Infinity, east = -Infinity;
for (var i = 0; i < rows.length; ++i) {
    south = Math.min(south, rows[i][0]); north = Math.max(north, rows[i][0]);
    west = Math.min(west, rows[i][1]); east = Math.max(east, rows[i][1]);
}
map.on("move zoom resize", draw);
map.fitBounds([[south, west], [north, east]], { padding: [30, 30] });
draw();
requestAnimationFrame(function () { document.documentElement.setAttribute("data-ready", "true"); });
</script></body></html>
`;
}

// The three pages for a drive of `records` access points.
function preparePages(build, work, site, records, tileUrl) {
    const folder = convertDrive(build, work, records, ["--details"]);
    const ours = join(folder, "map.html");
    const html = readFileSync(ours, "utf8").replace(/<script src="[^"]*details\.js"><\/script>/,
        `<script src="${pathToFileURL(join(site, "details.js"))}"></script>`);
    writeFileSync(ours, html);
    const data = readDataBlock(html);
    const empty = { ...data, path: [], accessPoints: { count: 0, strings: [], lat: [], lon: [],
        facts: data.accessPoints.facts.map((fact) => ({ ...fact, shown: {}, values: [] })) } };
    const floor = join(folder, "floor.html");
    writeFileSync(floor, withDataBlock(html, empty));
    const anchor = join(folder, "anchor.html");
    writeFileSync(anchor, anchorPage(site, data, tileUrl));
    const withoutRoute = join(folder, "without-route.html");
    writeFileSync(withoutRoute, withDataBlock(html, { ...data, path: [] }));
    return { ours, floor, anchor, withoutRoute };
}

// Milliseconds from a change of a control to the second frame after the
// redraw it causes (the panel filters in one frame, the layer draws in the
// next).
const filterChange = (selector, value) => `(async () => {
    const frame = () => new Promise((done) => requestAnimationFrame(done));
    const control = document.querySelector(${JSON.stringify(selector)});
    const start = performance.now();
    if (control.type === "checkbox")
        control.click();
    else {
        control.value = ${JSON.stringify(value)};
        control.dispatchEvent(new Event("input", { bubbles: true }));
    }
    await frame();
    await frame();
    await frame();
    return performance.now() - start;
})()`;

async function measure(context, file, profile, isOurs) {
    const tab = await context.newPage();
    await tab.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) => route.abort());
    const start = Date.now();
    await tab.goto(pathToFileURL(file).href, { waitUntil: "commit", timeout: 900000 });
    await tab.waitForSelector("html[data-ready=true]", { timeout: 900000, state: "attached" });
    const ready = Date.now() - start;

    await tab.waitForTimeout(1000);
    const worstFrame = await worstPanFrame(tab, { x: 400, y: 400 });

    // Each change made kChanges times, back and forth, for the median: one
    // change on a busy machine may wait for anything.
    let classToggle = NaN;
    let minimumSignal = NaN;
    if (isOurs) {
        const toggles = [];
        const signals = [];
        for (let i = 0; i < kChanges; ++i) {
            toggles.push(await tab.evaluate(filterChange('#legend input[data-class="encrypted"]')));
            signals.push(await tab.evaluate(filterChange("#min-signal", i % 2 === 0 ? "-75" : "-101")));
        }
        classToggle = median(toggles);
        minimumSignal = median(signals);
    }

    const session = await context.newCDPSession(tab);
    await session.send("HeapProfiler.collectGarbage");
    const heap = (await session.send("Runtime.getHeapUsage")).usedSize;
    const renderer = rendererMemory(profile);
    await tab.close();
    return { ready, worstFrame, classToggle, minimumSignal, heap, renderer };
}

async function measurePage(file, isOurs) {
    const profile = mkdtempSync(join(tmpdir(), "tarnivo-details-bench-profile-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: kChromium, headless: true, args: kChromiumFlags, viewport: kViewport,
    });
    try {
        return await measure(context, file, profile, isOurs);
    } finally {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    }
}

function row(name, values, unit, scale, digits = 0) {
    const shown = (value) => (isNaN(value) ? "-" : (value / scale).toFixed(digits)).padStart(8) + " " + unit;
    const ratio = values.anchor > 0 && !isNaN(values.ours) ? (values.ours / values.anchor).toFixed(2) + "x" : "-";
    console.log(`  ${name.padEnd(28)} ${shown(values.ours)}  ${shown(values.floor)}  ${shown(values.anchor)}  ${ratio.padStart(7)}`);
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const work = mkdtempSync(join(tmpdir(), "tarnivo-details-bench-"));
    const tileServer = await startBlankTileServer();
    const tileUrl = tileServer.url;
    try {
        const site = siteWithLocalTiles(options.build, work, tileUrl);
        for (const records of options.sizes) {
            const pages = preparePages(options.build, work, site, records, tileUrl);
            const results = { ours: [], floor: [], anchor: [], withoutRoute: [] };
            for (let run = 0; run < options.runs; ++run) {
                for (const kind of ["floor", "anchor", "ours", "withoutRoute"])
                    results[kind].push(await measurePage(pages[kind], kind === "ours"));
            }
            const of = (metric) => Object.fromEntries(Object.keys(results).map((kind) =>
                [kind, median(results[kind].map((result) => result[metric]))]));
            const perPoint = Object.fromEntries(Object.entries(pages).map(([kind, file]) => [kind, statSync(file).size / records]));
            console.log(`== ${records} access points (${options.runs} run${options.runs > 1 ? "s" : ""}, median)` +
                "          detailed      floor      anchor   detailed/anchor");
            row("ready", of("ready"), "ms", 1);
            row("worst frame while panning", of("worstFrame"), "ms", 1);
            row("redraw: class toggled", of("classToggle"), "ms", 1);
            row("redraw: minimum signal", of("minimumSignal"), "ms", 1);
            row("JS heap", of("heap"), "MB", 1 << 20);
            row("renderer memory (PSS)", of("renderer"), "MB", 1 << 20);
            row("page bytes per access point", perPoint, "B", 1, 1);
            const ready = of("ready");
            console.log(`  the route's share of ready: ${ready.ours} ms with it, ${ready.withoutRoute} ms without: ` +
                `${(100 * (ready.ours - ready.withoutRoute) / ready.withoutRoute).toFixed(0)}%`);
        }
    } finally {
        await tileServer.close();
        rmSync(work, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(`bench/page/details: ${error.stack || error}`);
    process.exit(1);
});
