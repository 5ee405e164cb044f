// Draws the map page of a generated drive at several zoom levels, as the
// pictures in docs/screenshots/ show it. Tiles are refused, so the map's
// ground is blank and only the markers show.
//
//   node bench/page/screenshots.mjs [--build DIR] [--out DIR]
//
// Needs tarnivo-convert, generate-export and the site built in DIR
// (cmake --build DIR --target tarnivo-convert tarnivo_web generate-export)
// and playwright-core from tests/web.
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium, convertDrive, parseOptions, root, twoFrames } from "./drive-page.mjs";

// Levels count out from the closest view; level 3 is where a page starts.
const kShots = [
    { records: 1000, levels: [1, 3, 6] },
    { records: 100000, levels: [0, 3, 6, 9] },
];

async function main() {
    const { build, out: outArgument } = parseOptions(process.argv.slice(2), { out: join(root, "docs", "screenshots") });
    const out = resolve(outArgument);
    const work = mkdtempSync(join(tmpdir(), "tarnivo-screenshots-"));
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
    try {
        mkdirSync(out, { recursive: true });
        for (const { records, levels } of kShots) {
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
