// Draws the map page of a generated drive at several zoom levels, and the
// detailed page (--details) as it opens, with its panel, as the pictures in
// docs/screenshots/ show them. Tiles are refused, so the map's ground is
// blank and only the markers show.
//
//   node bench/page/screenshots.mjs [--build DIR] [--out DIR] [--pages default,details]
//
// Needs tarnivo-convert, generate-export and the site built in DIR
// (cmake --build DIR --target tarnivo-convert tarnivo_web generate-export)
// and playwright-core from tests/web.
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchBrowser, twoFrames } from "../../tests/web/support.mjs";
import { convertDrive, parseOptions, root } from "./drive-page.mjs";

// Levels count out from the closest view; level 3 is where a page starts.
const kShots = [
    { records: 1000, levels: [1, 3, 6] },
    { records: 100000, levels: [0, 3, 6, 9] },
];

// The detailed page: as it opens, after a search has flown to an access
// point and opened its pop-up, and five levels out from there.
const kDetailsShots = [
    { records: 1000, search: "Cafe" },
    { records: 1000000, search: "Skyline" },
];

async function detailsShots(browser, build, work, out) {
    for (const { records, search } of kDetailsShots) {
        const folder = convertDrive(build, work, records, ["--details"]);
        const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
        await page.route(/^https?:/, (route) => route.abort());
        await page.goto(pathToFileURL(join(folder, "map.html")).href, { waitUntil: "commit", timeout: 600000 });
        await page.waitForSelector("html[data-ready=true]", { timeout: 600000, state: "attached" });
        const name = (what) => `details-${records >= 1000000 ? records / 1000000 + "M" : records / 1000 + "k"}-${what}.png`;
        await page.waitForTimeout(300);
        await page.screenshot({ path: join(out, name("open")) });
        console.log(join(out, name("open")));
        await page.fill("#search", search);
        await page.press("#search", "Enter");
        await page.locator("#search-results button").first().click();
        await page.locator(".leaflet-popup-content").waitFor();
        await page.waitForTimeout(300);
        await page.screenshot({ path: join(out, name("search")) });
        console.log(join(out, name("search")));
        // Five levels out from there, where the drive's markers crowd.
        await page.keyboard.press("Escape");
        for (let level = 0; level < 5; ++level) {
            await page.click(".leaflet-control-zoom-out");
            await page.waitForTimeout(400);
        }
        await page.waitForTimeout(500);
        await page.screenshot({ path: join(out, name("drive")) });
        console.log(join(out, name("drive")));
        await page.close();
    }
}

async function main() {
    const { build, out: outArgument, pages } = parseOptions(process.argv.slice(2),
        { out: join(root, "docs", "screenshots"), pages: "default,details" });
    const out = resolve(outArgument);
    const work = mkdtempSync(join(tmpdir(), "tarnivo-screenshots-"));
    const browser = await launchBrowser();
    try {
        mkdirSync(out, { recursive: true });
        if (pages.split(",").includes("details"))
            await detailsShots(browser, build, work, out);
        for (const { records, levels } of pages.split(",").includes("default") ? kShots : []) {
            const folder = convertDrive(build, work, records);
            const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
            await page.route(/^https?:/, (route) => route.abort());
            await page.goto(pathToFileURL(join(folder, "map.html")).href, { waitUntil: "load", timeout: 600000 });
            for (const level of levels) {
                await page.evaluate((to) => map.zoomTo(to), level);
                await page.evaluate(`(${twoFrames})()`);
                await page.waitForTimeout(300);
                const name = `${records >= 1000 ? records / 1000 + "k" : records}-level${level}.png`;
                await page.locator("#map").screenshot({ path: join(out, name) });
                console.log(join(out, name));
            }
            await page.close();
        }
    } finally {
        await browser.close();
        rmSync(work, { recursive: true, force: true });
    }
}

await main();
