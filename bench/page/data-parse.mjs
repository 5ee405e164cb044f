// What the detailed page's data block costs to read, by part, in V8 (the
// engine of Chromium) without a browser: the whole block as JSON, its
// string table, its packed columns, and the columns decoded into typed
// arrays by the page's own code (atob's decoder where Node lacks
// Uint8Array.fromBase64, as Node 20 does; Chromium has it). Best of three
// each.
//
//   node bench/page/data-parse.mjs MAP_HTML
//
// MAP_HTML: a page of tarnivo-convert --details, for example of a drive from
// bench's generator (build/bench/generate-export 1000000 drive.kivel).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { root } from "./drive-page.mjs";

const file = process.argv[2];
if (!file) {
    console.error("usage: node bench/page/data-parse.mjs MAP_HTML");
    process.exit(2);
}
const web = join(root, "web");
const { scriptParameters } = await import(pathToFileURL(join(web, "tools", "site-scripts.mjs")));
const { joinModules, readModules } = await import(pathToFileURL(join(web, "tools", "site-modules.mjs")));
const { AccessPoints } = new Function(...scriptParameters, `"use strict";\n${
    joinModules(readModules(join(web, "src"), ["details/access-points.js"]))}\nreturn { AccessPoints };`)(
    { document: null }, undefined, null, "", { url: "", attribution: "" }, "");

const html = readFileSync(file, "utf8");
const whole = /<script type="application\/json" id="access-points">\r\n([\s\S]*?)\r\n<\/script>/.exec(html)[1];
const data = JSON.parse(whole);
const points = data.accessPoints;
const strings = JSON.stringify(points.strings);
const columns = JSON.stringify({ ...points, strings: [] });
const path = JSON.stringify(data.path);

function best(work) {
    let least = Infinity;
    for (let run = 0; run < 3; ++run) {
        const start = performance.now();
        work();
        least = Math.min(least, performance.now() - start);
    }
    return least.toFixed(0).padStart(6) + " ms";
}

const megabytes = (text) => (text.length / 1e6).toFixed(1).padStart(6) + " MB";
console.log(`${points.count} access points, ${points.strings.length} strings`);
console.log(`whole data block        ${megabytes(whole)} ${best(() => JSON.parse(whole))}`);
console.log(`string table            ${megabytes(strings)} ${best(() => JSON.parse(strings))}`);
console.log(`packed columns          ${megabytes(columns)} ${best(() => JSON.parse(columns))}`);
console.log(`route                   ${megabytes(path)} ${best(() => JSON.parse(path))}`);
console.log(`columns decoded         ${" ".repeat(9)} ${best(() => new AccessPoints(data))}`);
for (const fact of points.facts)
    console.log(`  ${fact.key.padEnd(21)} ${megabytes(JSON.stringify(fact.values))}`);
for (const key of ["lat", "lon"])
    console.log(`  ${key.padEnd(21)} ${megabytes(JSON.stringify(points[key]))}`);
