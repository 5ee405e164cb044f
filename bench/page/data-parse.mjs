// What the detailed page's data block costs to parse, by part, in V8 (the
// engine of Chromium) without a browser: the whole block, its string table,
// its numeric columns, and one column of latitudes as JSON beside the same
// column as base64 of scaled 32-bit integers, the form typed-array data
// would take. Best of three each.
//
//   node bench/page/data-parse.mjs MAP_HTML
//
// MAP_HTML: a page of tarnivo-convert --details, for example of a drive from
// bench's generator (build/bench/generate-export 1000000 drive.kivel).
import { readFileSync } from "node:fs";
import { readDataBlock } from "../../tests/web/support.mjs";

const file = process.argv[2];
if (!file) {
    console.error("usage: node bench/page/data-parse.mjs MAP_HTML");
    process.exit(2);
}
const html = readFileSync(file, "utf8");
const data = readDataBlock(html);
const points = data.accessPoints;
const whole = JSON.stringify(data);
const strings = JSON.stringify(points.strings);
const numbers = JSON.stringify({ lat: points.lat, lon: points.lon, vendor: points.vendor, randomMac: points.randomMac,
    facts: points.facts, path: data.path });
const latitudes = JSON.stringify(points.lat);
const scaled = Int32Array.from(points.lat, (degrees) => Math.round(degrees * 1e7));
const base64 = Buffer.from(scaled.buffer).toString("base64");

// The browser's way from base64 to bytes where it lacks Uint8Array.fromBase64.
function fromBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i)
        bytes[i] = binary.charCodeAt(i);
    return bytes;
}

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
console.log(`numeric columns         ${megabytes(numbers)} ${best(() => JSON.parse(numbers))}`);
console.log(`latitudes as JSON       ${megabytes(latitudes)} ${best(() => Float64Array.from(JSON.parse(latitudes)))}`);
console.log(`latitudes as base64     ${megabytes(base64)} ${best(() => {
    const bytes = fromBase64(base64);
    const column = new Int32Array(bytes.buffer);
    const degrees = new Float64Array(column.length);
    for (let i = 0; i < column.length; ++i)
        degrees[i] = column[i] / 1e7;
    return degrees;
})}`);
