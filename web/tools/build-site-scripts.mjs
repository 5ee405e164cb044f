// Builds the site's two classic scripts: google.js, which the default map
// pages load, and details.js, which the detailed page loads. Each holds
// Leaflet and KDBush (with their licences), Leaflet's style sheet and, on
// top of them, the modules of src/ that its entry imports, directly or not,
// joined in the order of their imports (site-modules.mjs), all inside one
// function, so that google.js puts nothing but the API's G* names in the
// page's global scope and details.js nothing at all. Also copies Leaflet's
// own images beside them, and both licences.
//
//   node build-site-scripts.mjs --leaflet DIR --kdbush DIR --src DIR --tiles FILE --out DIR
//
// --leaflet  the installed npm package "leaflet"
// --kdbush   the installed npm package "kdbush", the markers' spatial index
// --src      src/, the modules that site-scripts.mjs starts each script from
// --tiles    a JSON file {"url": tile URL template, "attribution": HTML}
// --out      the site folder; the scripts, leaflet/ and kdbush/ are written there
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { joinModules, readModules } from "./site-modules.mjs";
import { scriptParameters, siteScripts } from "./site-scripts.mjs";

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2) {
        const name = argv[i];
        if (!name.startsWith("--") || i + 1 >= argv.length)
            throw new Error(`unexpected argument ${name}`);
        options[name.slice(2)] = argv[i + 1];
    }
    for (const required of ["leaflet", "kdbush", "src", "tiles", "out"]) {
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

// An installed npm package: its version, its licence and one of its
// scripts, without the source map reference.
function readPackage(folder, script) {
    const manifest = JSON.parse(readFileSync(join(folder, "package.json"), "utf8"));
    const licence = readFileSync(join(folder, "LICENSE"), "utf8").trim();
    if (licence.includes("*/"))
        throw new Error(`the ${manifest.name} licence cannot stand in a comment`);
    const code = readFileSync(join(folder, script), "utf8").replace(/\n\/\/# sourceMappingURL=.*\s*$/, "\n").trim();
    return { name: manifest.name, version: manifest.version, licence, code };
}

function commentLines(text) {
    return text.split("\n").map((line) => (" * " + line).trimEnd()).join("\n");
}

// A UMD script run as a CommonJS module: what it exports, without a global.
function moduleValue(name, code) {
    return [
        `var ${name} = (function () {`,
        "var exports = {};",
        "var module = { exports: exports };",
        code,
        ";",
        "return module.exports;",
        "})();",
    ].join("\n");
}

// One of the site's scripts, as `siteScripts` describes it.
function siteScript(script, packages, options) {
    const { leaflet, kdbush, css, tiles } = packages;
    const style = script.style ? readFileSync(join(options.src, script.style), "utf8") : "";
    return [
        `/* ${script.name}: ${script.title}.`,
        " *",
        ` * ${script.purpose}`,
        ` * on top of Leaflet ${leaflet.version}, which it includes under this licence:`,
        " *",
        commentLines(leaflet.licence),
        " *",
        ` * Its markers are found by KDBush ${kdbush.version}, which it includes under this licence:`,
        " *",
        commentLines(kdbush.licence),
        " */",
        "(function () {",
        "var hadGlobalL = Object.prototype.hasOwnProperty.call(window, \"L\");",
        moduleValue("L", leaflet.code),
        "L.noConflict();",
        "if (!hadGlobalL) delete window.L;",
        moduleValue("KDBush", kdbush.code),
        `(function (${scriptParameters.join(", ")}) {`,
        "\"use strict\";",
        "",
        joinModules(readModules(options.src, [script.entry])),
        `})(window, L, KDBush, ${scriptLiteral(css)}, ${scriptLiteral(tiles)}, ${scriptLiteral(style)});`,
        "})();",
        "",
    ].join("\n");
}

function build(options) {
    const leafletDist = join(options.leaflet, "dist");
    const packages = {
        leaflet: readPackage(options.leaflet, join("dist", "leaflet.js")),
        kdbush: readPackage(options.kdbush, "kdbush.min.js"),
        css: readFileSync(join(leafletDist, "leaflet.css"), "utf8"),
        tiles: readTileSource(options.tiles),
    };
    const { leaflet, kdbush } = packages;

    mkdirSync(options.out, { recursive: true });
    for (const [name, script] of Object.entries(siteScripts))
        writeFileSync(join(options.out, name), siteScript({ name, ...script }, packages, options));

    const imagesOut = join(options.out, "leaflet", "images");
    mkdirSync(imagesOut, { recursive: true });
    for (const image of readdirSync(join(leafletDist, "images")))
        copyFileSync(join(leafletDist, "images", image), join(imagesOut, image));
    writeFileSync(join(options.out, "leaflet", "LICENSE"), leaflet.licence + "\n");
    mkdirSync(join(options.out, "kdbush"), { recursive: true });
    writeFileSync(join(options.out, "kdbush", "LICENSE"), kdbush.licence + "\n");
}

try {
    build(parseArguments(process.argv.slice(2)));
} catch (error) {
    console.error(`build-site-scripts: ${error.message}`);
    process.exit(1);
}
