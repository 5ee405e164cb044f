// The files of src/ that make up the site's two scripts, in the order in
// which each script joins them into one function body. Each file declares
// its names in that shared scope; later files use what earlier ones declare.
import { readFileSync } from "node:fs";
import { join } from "node:path";

// google.js: the first-generation map API that the default page calls.
export const shimParts = [
    "page.js",
    "support.js",
    "world.js",
    "levels.js",
    "events.js",
    "values.js",
    "map-events.js",
    "marker-picture.js",
    "icon-picture.js",
    "marker-store.js",
    "marker-keys.js",
    "crowding.js",
    "marker-layer.js",
    "marker.js",
    "controls.js",
    "map.js",
    "publish.js",
];

// details.js: the detailed page, on the same marker layer, its pictures and
// its keys, over the detailed page's own store of access points.
export const detailsParts = [
    "page.js",
    "world.js",
    "marker-picture.js",
    "marker-keys.js",
    "crowding.js",
    "marker-layer.js",
    "details/page-elements.js",
    "details/access-points.js",
    "details/access-point-store.js",
    "details/access-point-filter.js",
    "details/access-point-search.js",
    "details/access-point-popups.js",
    "details/route-layer.js",
    "details/statistics-view.js",
    "details/panel.js",
    "details/details-page.js",
];

// The scripts of the site: their parts and the style sheet of their own
// that each hands to its parts as pageCss (none for google.js).
export const siteScripts = {
    "google.js": { parts: shimParts, style: null, title: "the map script of Tarnivo's map pages",
        purpose: "It carries out the first-generation map API (GMap, GPoint, GMarker, ...)" },
    "details.js": { parts: detailsParts, style: "details/details.css", title: "the script of Tarnivo's detailed map page",
        purpose: "It draws the detailed page's access points, panel and pop-ups from the page's data" },
};

// The parameters of that function: what each script hands to its parts.
export const shimParameters = ["window", "L", "KDBush", "leafletCss", "tileSource", "pageCss"];

// The named parts of `folder`, joined, each behind a comment naming it.
export function joinShimParts(folder, parts = shimParts) {
    return parts.map((part) => `// ---- ${part}\n` + readFileSync(join(folder, part), "utf8").trim()).join("\n\n");
}
