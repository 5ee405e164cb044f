// The files of src/ that make up the map API, in the order in which
// google.js joins them into one function body. Each file declares its names
// in that shared scope; later files use what earlier ones declare.
import { readFileSync } from "node:fs";
import { join } from "node:path";

export const shimParts = [
    "page.js",
    "support.js",
    "levels.js",
    "events.js",
    "values.js",
    "marker-picture.js",
    "marker-store.js",
    "marker-keys.js",
    "crowding.js",
    "marker-layer.js",
    "marker.js",
    "controls.js",
    "map.js",
    "publish.js",
];

// The parameters of that function: what google.js hands to the map API.
export const shimParameters = ["window", "L", "KDBush", "leafletCss", "tileSource"];

// The named parts of `folder`, joined, each behind a comment naming it.
export function joinShimParts(folder, parts = shimParts) {
    return parts.map((part) => `// ---- ${part}\n` + readFileSync(join(folder, part), "utf8").trim()).join("\n\n");
}
