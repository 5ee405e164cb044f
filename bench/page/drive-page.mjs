// What the page benchmark and the screenshots share: where the tree is,
// their command line, and the converted page of a generated drive. The
// browser and what the browser tests share with them come from
// tests/web/support.mjs.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const root = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");

// The options of `--name value` pairs in argv, each defaulting to its value
// in `defaults`; --build names the build folder, which must hold the tools
// the page is made with.
export function parseOptions(argv, defaults) {
    const options = { build: join(root, "build"), ...defaults };
    for (let i = 0; i < argv.length; i += 2) {
        const name = argv[i].replace(/^--/, "");
        if (!(name in options) || i + 1 >= argv.length)
            throw new Error(`unexpected argument ${argv[i]}`);
        options[name] = argv[i + 1];
    }
    options.build = resolve(options.build);
    for (const tool of [join("app", "tarnivo-convert"), join("bench", "generate-export"), join("web", "google.js")]) {
        if (!existsSync(join(options.build, tool)))
            throw new Error(`${join(options.build, tool)} is missing: build tarnivo-convert, tarnivo_web and generate-export`);
    }
    return options;
}

// The folder, under work, that holds map.html for a drive of `records`
// access points written by bench's generator; `options` go to the converter
// (["--details"] for the detailed page).
export function convertDrive(build, work, records, options = []) {
    const exportFile = join(work, `export-${records}.kivel`);
    const folder = join(work, `page-${records}${options.join("")}`);
    mkdirSync(folder, { recursive: true });
    execFileSync(join(build, "bench", "generate-export"), [String(records), exportFile]);
    execFileSync(join(build, "app", "tarnivo-convert"), [...options, exportFile, "-o", folder], { stdio: "ignore" });
    return folder;
}
