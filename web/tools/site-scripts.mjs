// The site's two scripts. Each starts from one module of src/, whose
// imports bring in the rest (see site-modules.mjs), and hands its modules
// the style sheet of its own as pageCss (none for google.js).
export const siteScripts = {
    "google.js": { entry: "google/publish.js", style: null, title: "the map script of Tarnivo's map pages",
        purpose: "It carries out the first-generation map API (GMap, GPoint, GMarker, ...)" },
    "details.js": { entry: "details/details-page.js", style: "details/details.css",
        title: "the script of Tarnivo's detailed map page",
        purpose: "It draws the detailed page's access points, panel and pop-ups from the page's data" },
};

// The parameters of the function that holds a script's modules: the names
// that every module uses without importing them.
export const scriptParameters = ["window", "L", "KDBush", "leafletCss", "tileSource", "pageCss"];
