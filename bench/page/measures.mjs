// What the page benchmarks measure with: a tile server here that answers
// every tile with a blank image, and the renderer's memory.
import { execFileSync } from "node:child_process";
import { cpSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { deflateSync } from "node:zlib";
import { pngChunk } from "../../web/tools/png.mjs";
import { root } from "./drive-page.mjs";

// A blank 256 x 256 tile.
function blankTile() {
    const size = 256;
    const rows = Buffer.alloc((size * 3 + 1) * size, 0xee);
    for (let y = 0; y < size; ++y)
        rows[y * (size * 3 + 1)] = 0;
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header.set([8, 2, 0, 0, 0], 8);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), pngChunk("IHDR", header),
        pngChunk("IDAT", deflateSync(rows)), pngChunk("IEND", Buffer.alloc(0))]);
}

// A tile server on 127.0.0.1 that answers every request with a blank tile.
export async function startTileServer() {
    const tile = blankTile();
    const server = createServer((request, response) => {
        response.writeHead(200, { "Content-Type": "image/png", "Cache-Control": "no-store" }).end(tile);
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    return server;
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
// tree's web/ with tiles from the tile server at `port`; returns its folder.
export function siteWithLocalTiles(build, work, port) {
    const site = join(work, "site");
    cpSync(join(build, "web"), site, { recursive: true });
    const tiles = join(work, "tiles.json");
    writeFileSync(tiles, JSON.stringify({ url: `http://127.0.0.1:${port}/{z}/{x}/{y}.png`, attribution: "Blank tiles" }));
    const web = join(root, "web");
    execFileSync(process.execPath, [join(web, "tools", "build-site-scripts.mjs"), "--leaflet", join(web, "node_modules", "leaflet"),
        "--kdbush", join(web, "node_modules", "kdbush"), "--src", join(web, "src"), "--tiles", tiles, "--out", site]);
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
