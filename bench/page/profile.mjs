// Where a page's load goes, in the page benchmark's setup: Chromium's
// sampling profile of the script, as self time per function, the browser's
// own work by trace event, and each style and layout that a script forced,
// with the calls that forced it. From the page's start until it is ready
// (<html data-ready="true">) and a moment after, so work deferred past the
// first view shows too. One load; figures under load are rough.
//
//   node bench/page/profile.mjs [--build DIR] --page MAP_HTML [--top N]
//
// MAP_HTML: a page of tarnivo-convert --details, for example of a drive from
// bench's generator; its script comes from this tree's web/, built into a
// copy of DIR's site with blank tiles, as bench/page/details.mjs does.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium, kChromium, kChromiumFlags } from "../../tests/web/support.mjs";
import { parseOptions } from "./drive-page.mjs";
import { siteWithLocalTiles, startBlankTileServer } from "./measures.mjs";

const kCategories = "devtools.timeline,disabled-by-default-devtools.timeline.stack,v8,blink";
// Styles and layouts shorter than this, in milliseconds, are left out.
const kShortest = 2;

const options = parseOptions(process.argv.slice(2), { page: "", top: "25" });
if (!options.page)
    throw new Error("usage: node bench/page/profile.mjs [--build DIR] --page MAP_HTML [--top N]");
const top = Number(options.top);

const listed = (totals) => [...totals].sort((a, b) => b[1] - a[1]).slice(0, top)
    .map(([name, ms]) => `${ms.toFixed(1).padStart(9)} ms  ${name}`).join("\n");

// Self time per function of a CPU profile.
function selfTimes(profile) {
    const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
    const totals = new Map();
    profile.samples.forEach((id, i) => {
        const frame = nodes.get(id).callFrame;
        const name = `${frame.functionName || "(anonymous)"} ${frame.url.split("/").pop()}:${frame.lineNumber + 1}`;
        totals.set(name, (totals.get(name) || 0) + (profile.timeDeltas[i] || 0) / 1000);
    });
    return totals;
}

const work = mkdtempSync(join(tmpdir(), "tarnivo-profile-"));
const tiles = await startBlankTileServer();
const browser = await chromium.launch({ executablePath: kChromium, headless: true, args: kChromiumFlags });
try {
    const site = siteWithLocalTiles(options.build, work, tiles.url);
    const page = join(work, "map.html");
    writeFileSync(page, readFileSync(options.page, "utf8").replace(/<script src="[^"]*details\.js"><\/script>/,
        `<script src="${pathToFileURL(join(site, "details.js"))}"></script>`));
    const tab = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
    await tab.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) => route.abort());
    const session = await tab.context().newCDPSession(tab);
    const events = [];
    session.on("Tracing.dataCollected", (message) => events.push(...message.value));
    await session.send("Profiler.enable");
    await session.send("Profiler.setSamplingInterval", { interval: 200 });
    await session.send("Profiler.start");
    await session.send("Tracing.start", { categories: kCategories, transferMode: "ReportEvents" });
    const start = Date.now();
    await tab.goto(pathToFileURL(page).href, { waitUntil: "commit" });
    await tab.waitForSelector("html[data-ready=true]", { state: "attached", timeout: 900000 });
    const ready = Date.now() - start;
    await tab.waitForTimeout(500);
    const { profile } = await session.send("Profiler.stop");
    const traced = new Promise((done) => session.once("Tracing.tracingComplete", done));
    await session.send("Tracing.end");
    await traced;

    console.log(`ready after ${ready} ms (with the profiler's own cost)\n\nscript, self time:\n${listed(selfTimes(profile))}`);
    const byEvent = new Map();
    for (const event of events) {
        if (event.ph === "X" && event.dur)
            byEvent.set(event.name, (byEvent.get(event.name) || 0) + event.dur / 1000);
    }
    console.log(`\nbrowser, by trace event (nested events count in each):\n${listed(byEvent)}`);
    console.log("\nstyles and layouts that a script forced:");
    for (const event of events) {
        const stack = event.args?.beginData?.stackTrace ?? event.args?.data?.stackTrace;
        if ((event.name === "Layout" || event.name === "UpdateLayoutTree") && stack && event.dur / 1000 >= kShortest) {
            const calls = stack.slice(0, 3).map((call) => `${call.functionName}:${call.lineNumber + 1}`).join(" < ");
            console.log(`${(event.dur / 1000).toFixed(1).padStart(9)} ms  ${event.name} from ${calls}`);
        }
    }
} finally {
    await browser.close();
    await tiles.close();
    rmSync(work, { recursive: true, force: true });
}
