// The map page at 1k to 100k access points, against its floor: the same
// map.html with a google.js whose calls do nothing (floor-google.js), which
// costs only the page's own script. For each size it prints, for both pages
// and their ratio: ready time, zoom-out-by-three settle time, the worst frame
// while panning, JS heap and renderer memory.
//
//   node bench/page/run.mjs [--build DIR] [--sizes 1000,10000,30000,100000] [--runs N]
//
// Needs tarnivo-convert, generate-export and the site built in DIR
// (cmake --build DIR --target tarnivo-convert tarnivo_web generate-export)
// and playwright-core from tests/web. Debian's Chromium runs headless with an
// empty profile per page. The page loads a google.js built from this tree's
// web/ whose tiles come from a server here on 127.0.0.1 that answers every
// tile with a blank image; any other request is refused, so nothing leaves
// the machine. Figures are medians over the runs.
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium, kChromium, kChromiumFlags, twoFrames } from "../../tests/web/support.mjs";
import { convertDrive, parseOptions, root } from "./drive-page.mjs";
import { median, rendererMemory, siteWithLocalTiles, startBlankTileServer, worstPanFrame } from "./measures.mjs";

const kViewport = { width: 1280, height: 800 };

function parseArguments(argv) {
    const options = parseOptions(argv, { sizes: "1000,10000,30000,100000", runs: "1" });
    return { build: options.build, sizes: options.sizes.split(",").map(Number), runs: Number(options.runs) };
}

// The built site, with a google.js whose tiles come from the tile server.
function prepareSite(build, work, tileUrl) {
    const site = siteWithLocalTiles(build, work, tileUrl);
    copyFileSync(join(root, "bench", "page", "floor-google.js"), join(work, "floor-google.js"));
    return { ours: join(site, "google.js"), floor: join(work, "floor-google.js") };
}

// The converted page for `records` access points, once with each script.
function preparePages(build, work, scripts, records) {
    const folder = convertDrive(build, work, records);
    const html = readFileSync(join(folder, "map.html"), "latin1");
    const pages = {};
    for (const [kind, script] of Object.entries(scripts)) {
        pages[kind] = join(folder, `${kind}.html`);
        writeFileSync(pages[kind], html.replace(/<script src="[^"]*google\.js"><\/script>/, `<script src="${pathToFileURL(script)}"></script>`),
            "latin1");
    }
    return pages;
}

async function measure(page, profile) {
    const tab = await page.context().newPage();
    await tab.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) => route.abort());
    await tab.goto(pathToFileURL(page.file).href, { waitUntil: "load", timeout: 900000 });
    const ready = await tab.evaluate(`(${twoFrames})()`);

    // The worst frame while a mouse drags the map 300 pixels and lets go,
    // once the page has had a second to finish what its loading left over
    // (the first collection of its garbage, above all).
    await tab.waitForTimeout(1000);
    const map = await tab.locator("#map").boundingBox();
    const worstFrame = await worstPanFrame(tab, { x: map.x + map.width / 2, y: map.y + map.height / 2 });

    // Zoom out by three levels, through the page's own map object, until
    // the map has moved and two frames are drawn.
    const zoomOut = await tab.evaluate(`(async () => {
        const twoFrames = ${twoFrames};
        const start = performance.now();
        const moved = new Promise((done) => {
            GEvent.addListener(map, "moveend", done);
            setTimeout(done, 10000);
        });
        map.zoomTo(3 + 3);
        if (typeof map.getZoomLevel() === "number")
            await moved;
        return (await twoFrames()) - start;
    })()`);

    const session = await page.context().newCDPSession(tab);
    await session.send("HeapProfiler.collectGarbage");
    const heap = (await session.send("Runtime.getHeapUsage")).usedSize;
    const renderer = rendererMemory(profile);
    await tab.close();
    return { ready, zoomOut, worstFrame, heap, renderer };
}

async function measurePage(file) {
    const profile = mkdtempSync(join(tmpdir(), "tarnivo-page-bench-profile-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: kChromium, headless: true, args: kChromiumFlags, viewport: kViewport,
    });
    try {
        return await measure({ context: () => context, file }, profile);
    } finally {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    }
}

function row(name, ours, floor, unit, scale) {
    const shown = (value) => (value / scale).toFixed(unit === "MB" ? 0 : 0).padStart(8) + " " + unit;
    const ratio = floor > 0 ? (ours / floor).toFixed(2) + "x" : "-";
    console.log(`  ${name.padEnd(26)} ${shown(ours)}   ${shown(floor)}   ${ratio.padStart(7)}`);
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const work = mkdtempSync(join(tmpdir(), "tarnivo-page-bench-"));
    const tileServer = await startBlankTileServer();
    try {
        const scripts = prepareSite(options.build, work, tileServer.url);
        for (const records of options.sizes) {
            const pages = preparePages(options.build, work, scripts, records);
            const results = { ours: [], floor: [] };
            for (let run = 0; run < options.runs; ++run) {
                results.floor.push(await measurePage(pages.floor));
                results.ours.push(await measurePage(pages.ours));
            }
            const of = (kind, metric) => median(results[kind].map((result) => result[metric]));
            console.log(`== ${records} records (${options.runs} run${options.runs > 1 ? "s" : ""}, median)        our page      floor page     ratio`);
            row("ready", of("ours", "ready"), of("floor", "ready"), "ms", 1);
            row("zoom out by 3, settled", of("ours", "zoomOut"), of("floor", "zoomOut"), "ms", 1);
            row("worst frame while panning", of("ours", "worstFrame"), of("floor", "worstFrame"), "ms", 1);
            row("JS heap", of("ours", "heap"), of("floor", "heap"), "MB", 1 << 20);
            row("renderer memory (PSS)", of("ours", "renderer"), of("floor", "renderer"), "MB", 1 << 20);
        }
    } finally {
        await tileServer.close();
        rmSync(work, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(`bench/page: ${error.stack || error}`);
    process.exit(1);
});
