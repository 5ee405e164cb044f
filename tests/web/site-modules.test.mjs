// How the site's scripts are put together from the modules of web/src/:
// each module after those it imports, whatever order the imports come in,
// and the refusals of what one shared scope cannot hold. Also that every
// module of web/src/ is part of a script.
//
// Environment (set by CTest): TARNIVO_WEB_SOURCE, the web/ folder.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, describe, test } from "node:test";

const webSource = process.env.TARNIVO_WEB_SOURCE;
assert.ok(webSource, "TARNIVO_WEB_SOURCE is not set; run this test through ctest");
const { siteScripts } = await import(pathToFileURL(join(webSource, "tools", "site-scripts.mjs")));
const { joinModules, readModules } = await import(pathToFileURL(join(webSource, "tools", "site-modules.mjs")));

const work = mkdtempSync(join(tmpdir(), "tarnivo-site-modules-"));
after(() => rmSync(work, { recursive: true, force: true }));

// A src/ folder of its own holding `files` ({ path: text }).
let trees = 0;
function sourceTree(files) {
    const src = join(work, String(++trees));
    for (const [path, text] of Object.entries(files)) {
        mkdirSync(dirname(join(src, path)), { recursive: true });
        writeFileSync(join(src, path), text);
    }
    return src;
}

const names = (modules) => modules.map((module) => module.name);

describe("the order of a script's modules", () => {
    const src = sourceTree({
        "google/entry.js": 'import { b } from "./b.js";\nimport { a } from "../shared/a.js";\n\nb(a);\n',
        "google/b.js": 'import { a } from "../shared/a.js";\n\nexport function b(x) {\n    return x + a;\n}\n',
        "shared/a.js": "// The number a.\n\nexport var a = 1;\n",
        "shared/unused.js": "export var unused = 2;\n",
    });

    test("puts each module after those it imports, and leaves out what nothing imports", () => {
        assert.deepEqual(names(readModules(src, ["google/entry.js"])), ["shared/a.js", "google/b.js", "google/entry.js"]);
    });

    test("joins the modules without their imports and exports, each behind its name", () => {
        assert.equal(joinModules(readModules(src, ["google/entry.js"])), [
            "// ---- shared/a.js\n// The number a.\n\nvar a = 1;",
            "// ---- google/b.js\nfunction b(x) {\n    return x + a;\n}",
            "// ---- google/entry.js\nb(a);",
        ].join("\n\n"));
    });

    test("takes each module once from several entries", () => {
        assert.deepEqual(names(readModules(src, ["google/b.js", "shared/unused.js", "shared/a.js"])),
            ["shared/a.js", "google/b.js", "shared/unused.js"]);
    });
});

describe("what a script refuses", () => {
    const cases = [
        { name: "imports that go round in a circle", error: /circle: google\/a\.js -> google\/b\.js -> google\/a\.js/, files: {
            "google/a.js": 'import { b } from "./b.js";\n\nexport var a = 1;\n',
            "google/b.js": 'import { a } from "./a.js";\n\nexport var b = 2;\n' } },
        { name: "a name that the module imported from does not export", error: /imports hidden, which google\/b\.js does not export/,
            files: { "google/a.js": 'import { hidden } from "./b.js";\n\nhidden();\n', "google/b.js": "function hidden() {}\n" } },
        { name: "two modules declaring one name", error: /google\/b\.js and google\/a\.js both declare kLimit/, files: {
            "google/a.js": 'import { b } from "./b.js";\n\nvar kLimit = 1;\n',
            "google/b.js": "var kLimit = 2;\nexport function b() {}\n" } },
        { name: "shared code that imports a page's", error: /shared\/a\.js imports google\/b\.js/, files: {
            "shared/a.js": 'import { b } from "../google/b.js";\n', "google/b.js": "export var b = 1;\n" } },
        { name: "one page's module that imports the other page's", error: /google\/a\.js imports details\/b\.js/, files: {
            "google/a.js": 'import { b } from "../details/b.js";\n', "details/b.js": "export var b = 1;\n" } },
        { name: "a package instead of a module of src/", error: /"leaflet" is no module of src/, files: {
            "google/a.js": 'import { L } from "leaflet";\n' } },
        { name: "a module that is not there", error: /google\/a\.js imports google\/b\.js, which does not exist/, files: {
            "google/a.js": 'import { b } from "./b.js";\n' } },
        { name: "an import that renames", error: /renames/, files: {
            "google/a.js": 'import { b as c } from "./b.js";\n', "google/b.js": "export var b = 1;\n" } },
        { name: "a default export", error: /"export default 1;" is not a form/, files: { "google/a.js": "export default 1;\n" } },
        { name: "a namespace import", error: /"import \* as b from ".\/b.js";" is not a form/, files: {
            "google/a.js": 'import * as b from "./b.js";\n' } },
        { name: "an exported const", error: /"export const a = 1;" is not a form/, files: { "google/a.js": "export const a = 1;\n" } },
    ];
    for (const { name, error, files } of cases) {
        test(name, () => {
            const src = sourceTree(files);
            assert.throws(() => readModules(src, [Object.keys(files)[0]]), error);
        });
    }
});

describe("the site's modules", () => {
    test("each belongs to google.js or details.js", () => {
        const src = join(webSource, "src");
        const inScripts = new Set(Object.values(siteScripts).flatMap((script) => names(readModules(src, [script.entry]))));
        const modules = readdirSync(src, { recursive: true }).filter((path) => path.endsWith(".js"))
            .map((path) => path.split("\\").join("/"));
        assert.deepEqual(modules.filter((module) => !inScripts.has(module)), []);
        assert.ok(modules.length > 0);
    });
});
