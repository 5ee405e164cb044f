// The modules of src/ as the site's scripts hold them: the modules that
// some entries import, directly or not, each after those it imports, joined
// into one function body where their top-level names share one scope.
//
// The modules are ES modules of a narrow kind, read without a parser:
// - `import { a, b } from "./file.js";` starts a line, names no module
//   outside src/ and renames nothing;
// - `export` stands only before a `function` or `var` that starts a line;
// - a top-level declaration starts a line; those within functions and
//   blocks are indented.
// A module of shared/ imports only from shared/, one of a page's folder
// (google/, details/) from its own folder and shared/.
//
// Joined into one scope, two modules that declare the same name would
// overwrite each other, and a name imported but not exported would reach
// whatever declares it: both are refused. So are imports that go round in
// a circle, where a module could run before one that it needs.
import { existsSync, readFileSync } from "node:fs";
import { join, posix } from "node:path";

const kImport = /^import \{([^}]*)\} from "([^"]+)";\n/gm;
const kExport = /^export (?=function |var )/gm;
const kDeclaration = /^(?:export )?(?:function|var|let|const|class) ([\w$]+)/gm;

// The module that `importer` names by `specifier`, by its path in src/.
function importedName(importer, specifier) {
    const name = posix.normalize(posix.join(posix.dirname(importer), specifier));
    if (!/^\.\.?\//.test(specifier) || !name.endsWith(".js") || name.startsWith("../"))
        throw new Error(`${importer}: "${specifier}" is no module of src/`);
    const folder = (path) => path.split("/")[0];
    if (folder(name) !== "shared" && folder(name) !== folder(importer))
        throw new Error(`${importer} imports ${name}: a module imports only from its own folder and shared/`);
    return name;
}

function readModule(src, name) {
    const text = readFileSync(join(src, name), "utf8");
    const imports = [...text.matchAll(kImport)].map(([, names, specifier]) => ({
        names: names.split(",").map((part) => part.trim()).filter((part) => part !== ""),
        from: importedName(name, specifier),
    }));
    for (const { names } of imports) {
        const renamed = names.find((part) => !/^[\w$]+$/.test(part));
        if (renamed)
            throw new Error(`${name}: "import { ${renamed} }" renames, which one scope cannot`);
    }
    const code = text.replace(kImport, "").replace(kExport, "");
    const unread = /^(?:import|export)\b.*/m.exec(code);
    if (unread)
        throw new Error(`${name}: "${unread[0]}" is not a form that the site's scripts read`);
    return {
        name,
        imports,
        exports: new Set([...text.matchAll(/^export (?:function|var) ([\w$]+)/gm)].map((match) => match[1])),
        declared: [...text.matchAll(kDeclaration)].map((match) => match[1]),
        code,
    };
}

// The modules that `entries` (paths in src/) import, directly or not, and
// the entries themselves, each after the modules it imports.
export function readModules(src, entries) {
    const modules = new Map();
    const following = [];
    const visit = (name, importer) => {
        if (modules.has(name))
            return;
        if (following.includes(name))
            throw new Error(`the imports go round in a circle: ${[...following.slice(following.indexOf(name)), name].join(" -> ")}`);
        if (!existsSync(join(src, name)))
            throw new Error(importer ? `${importer} imports ${name}, which does not exist` : `${name} does not exist`);
        following.push(name);
        const module = readModule(src, name);
        for (const { names, from } of module.imports) {
            visit(from, name);
            const missing = names.filter((imported) => !modules.get(from).exports.has(imported));
            if (missing.length > 0)
                throw new Error(`${name} imports ${missing.join(", ")}, which ${from} does not export`);
        }
        following.pop();
        modules.set(name, module);
    };
    entries.forEach((entry) => visit(entry, null));

    const declarers = new Map();
    for (const module of modules.values()) {
        for (const declared of module.declared) {
            if (declarers.has(declared))
                throw new Error(`${declarers.get(declared)} and ${module.name} both declare ${declared}`);
            declarers.set(declared, module.name);
        }
    }
    return [...modules.values()];
}

// The modules' code without its imports and exports, in their order, each
// behind a comment naming it.
export function joinModules(modules) {
    return modules.map((module) => `// ---- ${module.name}\n` + module.code.replace(/\n{3,}/g, "\n\n").trim()).join("\n\n");
}
