// What the page benchmarks measure with: a tile server here that answers
// every tile with a blank image, the built site with its tiles from there,
// the renderer's memory, and medians.
import { cpSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { buildSiteScripts, startTileServer, tilePicture } from "../../tests/web/support.mjs";
import { root } from "./drive-page.mjs";

// A tile server on 127.0.0.1 that answers every tile with a blank one.
export function startBlankTileServer() {
    return startTileServer(tilePicture(() => [0xee, 0xee, 0xee]));
}

// Proportional set size of the largest renderer process under the browser
// whose profile is `profile`, in bytes.
export function rendererMemory(profile) {
    const processes = readdirSync("/proc").filter((name) => /^\d+$/.test(name)).map((pid) => {
        try {
            return { pid, parent: readFileSync(`/proc/${pid}/stat`, "utf8").replace(/^.*\) /, "").split(" ")[1],
                command: readFileSync(`/proc/${pid}/cmdline`, "utf8") };
        } catch {
            return null;
        }
    }).filter(Boolean);
    const browser = processes.find((p) => p.command.includes(profile) && !p.command.includes("--type="));
    const family = new Set([browser?.pid]);
    for (let grown = true; grown;) {
        grown = false;
        for (const p of processes) {
            if (!family.has(p.pid) && family.has(p.parent)) {
                family.add(p.pid);
                grown = true;
            }
        }
    }
    let largest = 0;
    for (const p of processes) {
        if (family.has(p.pid) && p.command.includes("--type=renderer")) {
            try {
                const pss = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${p.pid}/smaps_rollup`, "utf8"));
                largest = Math.max(largest, pss ? Number(pss[1]) * 1024 : 0);
            } catch {
                // The process ended meanwhile.
            }
        }
    }
    return largest;
}

// The built site copied into `work`, its scripts built again from this
// tree's web/ with tiles from `tileUrl`; returns its folder.
export function siteWithLocalTiles(build, work, tileUrl) {
    const site = join(work, "site");
    cpSync(join(build, "web"), site, { recursive: true });
    buildSiteScripts(join(root, "web"), site, { url: tileUrl, attribution: "Blank tiles" });
    return site;
}

// The worst gap between frames, in milliseconds, while a mouse drags the
// map from start 300 pixels to the left and 120 up, and lets go.
export async function worstPanFrame(tab, start) {
    await tab.evaluate(() => {
        window.frameGaps = [];
        let last = performance.now();
        const tick = (now) => {
            window.frameGaps.push(now - last);
            last = now;
            if (!window.stopFrames)
                requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
    });
    await tab.mouse.move(start.x, start.y);
    await tab.mouse.down();
    for (let step = 1; step <= 30; ++step) {
        await tab.mouse.move(start.x - step * 10, start.y - step * 4);
        await tab.waitForTimeout(16);
    }
    await tab.mouse.up();
    await tab.waitForTimeout(1000);
    return tab.evaluate(() => {
        window.stopFrames = true;
        return Math.max(...window.frameGaps);
    });
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
