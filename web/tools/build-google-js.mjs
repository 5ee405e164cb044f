// Builds google.js, the one classic script that Tarnivo's map pages load:
// Leaflet (with its licence), Leaflet's style sheet and our first-generation
// map API on top of it, all inside one function so that nothing but the
// API's G* names reaches the page's global scope. Also copies Leaflet's own
// images beside it.
//
//   node build-google-js.mjs --leaflet DIR --shim FILE --tiles FILE --out DIR
//
// --leaflet  the installed npm package "leaflet"
// --shim     src/map-api-shim.js
// --tiles    a JSON file {"url": tile URL template, "attribution": HTML}
// --out      the site folder; google.js and leaflet/ are written there
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2) {
        const name = argv[i];
        if (!name.startsWith("--") || i + 1 >= argv.length)
            throw new Error(`unexpected argument ${name}`);
        options[name.slice(2)] = argv[i + 1];
    }
    for (const required of ["leaflet", "shim", "tiles", "out"]) {
        if (!options[required])
            throw new Error(`--${required} is missing`);
    }
    return options;
}

// The tile source, checked: a web address template with {z}, {x} and {y}.
function readTileSource(file) {
    const source = JSON.parse(readFileSync(file, "utf8"));
    if (typeof source.url !== "string" || !/^https?:\/\/[^\s"'<>\\]+$/.test(source.url))
        throw new Error(`${file}: the tile URL must be an http or https address without spaces or quotes`);
    for (const placeholder of ["{z}", "{x}", "{y}"]) {
        if (!source.url.includes(placeholder))
            throw new Error(`${file}: the tile URL has no ${placeholder}`);
    }
    if (typeof source.attribution !== "string" || source.attribution.trim() === "")
        throw new Error(`${file}: the tiles need an attribution`);
    return { url: source.url, attribution: source.attribution };
}

// A value as a script literal that cannot end the script element it sits in.
function scriptLiteral(value) {
    return JSON.stringify(value).replace(/</g, "\\u003c").replace(/\u2028/g, "\\u2028").replace(/\u2029/g, "\\u2029");
}

function build(options) {
    const leafletDist = join(options.leaflet, "dist");
    const leafletPackage = JSON.parse(readFileSync(join(options.leaflet, "package.json"), "utf8"));
    const licence = readFileSync(join(options.leaflet, "LICENSE"), "utf8").trim();
    const leaflet = readFileSync(join(leafletDist, "leaflet.js"), "utf8").replace(/\n\/\/# sourceMappingURL=.*\s*$/, "\n");
    const css = readFileSync(join(leafletDist, "leaflet.css"), "utf8");
    const shim = readFileSync(options.shim, "utf8").trim();
    const tiles = readTileSource(options.tiles);
    if (licence.includes("*/"))
        throw new Error("the Leaflet licence cannot stand in a comment");

    const script = [
        "/* google.js: the map script of Tarnivo's map pages.",
        " *",
        " * It carries out the first-generation map API (GMap, GPoint, GMarker, ...)",
        ` * on top of Leaflet ${leafletPackage.version}, which it includes under this licence:`,
        " *",
        licence.split("\n").map((line) => (" * " + line).trimEnd()).join("\n"),
        " */",
        "(function () {",
        "var hadGlobalL = Object.prototype.hasOwnProperty.call(window, \"L\");",
        "var exports = {};",
        "var module = { exports: exports };",
        leaflet.trim(),
        ";",
        "var L = module.exports;",
        "L.noConflict();",
        "if (!hadGlobalL) delete window.L;",
        `(${shim})(window, L, ${scriptLiteral(css)}, ${scriptLiteral(tiles)});`,
        "})();",
        "",
    ].join("\n");

    mkdirSync(options.out, { recursive: true });
    writeFileSync(join(options.out, "google.js"), script);

    const imagesOut = join(options.out, "leaflet", "images");
    mkdirSync(imagesOut, { recursive: true });
    for (const image of readdirSync(join(leafletDist, "images")))
        copyFileSync(join(leafletDist, "images", image), join(imagesOut, image));
    writeFileSync(join(options.out, "leaflet", "LICENSE"), licence + "\n");
}

try {
    build(parseArguments(process.argv.slice(2)));
} catch (error) {
    console.error(`build-google-js: ${error.message}`);
    process.exit(1);
}
