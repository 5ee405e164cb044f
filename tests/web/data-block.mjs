// The detailed page's data block in the two shapes that the tests and the
// page benchmarks use: packed, as tarnivo-convert writes it (each column a
// few bytes per access point in base64: AccessPointTable.h), and plain,
// which a test reads and changes: every column a JSON array, numbers and
// null, string numbers for texts (the MAC's and the times' too), true for a
// flag.
// packDataBlock writes what the program would; unpackDataBlock reads it
// back without the page's code.

const kPositionDecimals = 7;
const kMaxDecimals = 9;
const kMac = /^[0-9a-f]{2}(:[0-9a-f]{2}){5}$/i;

// The fewest decimals that give `value` back from a whole number of units.
function decimalsOf(value) {
    for (let decimals = 0; decimals <= kMaxDecimals; ++decimals) {
        const scale = 10 ** decimals;
        if (Math.round(value * scale) / scale === value)
            return decimals;
    }
    return Infinity;
}

// A column of numbers and null (true counts as 1), packed; `decimals`, when
// given, rounds every value to that many, as the program does positions
// and the route (its lines one after another, null after each).
export function packColumn(values, count, decimals = undefined) {
    const numbers = Array.from({ length: count }, (_, row) => (values[row] === true ? 1 : values[row] ?? null));
    const present = numbers.filter((value) => value !== null);
    const places = decimals ?? present.reduce((most, value) => Math.max(most, decimalsOf(value)), 0);
    const units = numbers.map((value) => (value === null ? null : Math.round(value * 10 ** places)));
    const fits = (unit) => unit === null || (unit > -(2 ** 31) && unit < 2 ** 31);
    if (places > kMaxDecimals || !units.every(fits))
        return numbers;
    const given = units.filter((unit) => unit !== null);
    const base = given.length ? given.reduce((low, unit) => Math.min(low, unit)) : 0;
    const span = given.length ? given.reduce((high, unit) => Math.max(high, unit)) - base : 0;
    const bytes = span < 0xff ? 1 : span < 0xffff ? 2 : 4;
    const packed = Buffer.alloc(count * bytes, 0xff);
    units.forEach((unit, row) => {
        if (unit !== null)
            packed.writeUIntLE(unit - base, row * bytes, bytes);
    });
    return { bytes, base, decimals: places, data: packed.toString("base64") };
}

// A packed column as numbers and null.
export function unpackColumn(column, count) {
    if (Array.isArray(column))
        return Array.from({ length: count }, (_, row) => column[row] ?? null);
    const packed = Buffer.from(column.data, "base64");
    const missing = 2 ** (8 * column.bytes) - 1;
    return Array.from({ length: count }, (_, row) => {
        const stored = packed.readUIntLE(row * column.bytes, column.bytes);
        return stored === missing ? null : (column.base + stored) / 10 ** column.decimals;
    });
}

// A column of MAC string numbers as six bytes each, as AddressColumn.h
// says; texts in another form stay string numbers.
export function packAddresses(values, count, strings) {
    const packed = Buffer.alloc(count * 6, 0xff);
    const texts = {};
    let letterCase = null;
    for (let row = 0; row < count; ++row) {
        const number = values[row] ?? null;
        if (number === null)
            continue;
        const text = strings[number];
        const hex = text.replace(/:/g, "");
        const letters = /[a-f]/.test(hex) ? "lower" : /[A-F]/.test(hex) ? "upper" : null;
        const mixed = /[a-f]/.test(hex) && /[A-F]/.test(hex);
        letterCase ??= mixed ? null : letters;
        if (!kMac.test(text) || mixed || (letters && letters !== letterCase) || /^f{12}$/i.test(hex))
            texts[row] = number;
        else
            packed.write(hex, row * 6, "hex");
    }
    return { address: letterCase ?? "lower", data: packed.toString("base64"), texts };
}

// A packed MAC column as string numbers, each text added to `strings` if
// missing.
export function unpackAddresses(column, count, strings) {
    const packed = Buffer.from(column.data, "base64");
    const numberOf = stringNumbers(strings);
    return Array.from({ length: count }, (_, row) => {
        if (row in column.texts)
            return column.texts[row];
        const bytes = packed.subarray(row * 6, row * 6 + 6);
        if (bytes.every((byte) => byte === 0xff))
            return null;
        const text = [...bytes].map((byte) => byte.toString(16).padStart(2, "0")).join(":");
        return numberOf(column.address === "upper" ? text.toUpperCase() : text);
    });
}

const kUtcTime = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/;
const kTimeFacts = ["first_seen", "last_seen"];

// A column of time string numbers as seconds, as TimeColumn.h says; this
// packer keeps UTC times, and every other text stays a string number.
export function packTimes(values, count, strings) {
    const seconds = [];
    const texts = {};
    for (let row = 0; row < count; ++row) {
        const number = values[row] ?? null;
        if (number !== null && kUtcTime.test(strings[number]))
            seconds[row] = Date.parse(strings[number]) / 1000;
        else if (number !== null)
            texts[row] = number;
    }
    return { zone: "utc", unit: "", seconds: packColumn(seconds, count), texts };
}

// A packed time column as string numbers, each text added to `strings` if
// missing, and a local time's text with its unit paired in `shown`.
export function unpackTimes(column, count, strings, shown) {
    const seconds = unpackColumn(column.seconds, count);
    const numberOf = stringNumbers(strings);
    return Array.from({ length: count }, (_, row) => {
        if (row in column.texts)
            return column.texts[row];
        if (seconds[row] === null)
            return null;
        const text = new Date(seconds[row] * 1000).toISOString().slice(0, 19) + (column.zone === "utc" ? "Z" : "");
        const number = numberOf(text);
        if (column.unit !== "")
            shown[number] = numberOf(text + column.unit);
        return number;
    });
}

// A function that gives a text's number in `strings`, added if missing.
function stringNumbers(strings) {
    const numbers = new Map(strings.map((text, number) => [text, number]));
    return (text) => {
        if (!numbers.has(text))
            numbers.set(text, strings.push(text) - 1);
        return numbers.get(text);
    };
}

const isFlag = (values) => values.find((value) => value !== null && value !== undefined) === true;

export function packDataBlock(plain) {
    const points = plain.accessPoints;
    const count = points.count;
    const route = plain.path.flatMap((line) => [...line, null]);
    return { ...plain, path: packColumn(route, route.length, kPositionDecimals), accessPoints: {
        count,
        strings: points.strings,
        lat: packColumn(points.lat, count, kPositionDecimals),
        lon: packColumn(points.lon, count, kPositionDecimals),
        facts: points.facts.map(({ values, flag, ...fact }) => ({ ...fact, flag: fact.number && isFlag(values),
            values: fact.key === "mac" ? packAddresses(values, count, points.strings) :
                kTimeFacts.includes(fact.key) ? packTimes(values, count, points.strings) : packColumn(values, count) })),
    } };
}

export function unpackDataBlock(packed) {
    const points = packed.accessPoints;
    const count = points.count;
    const strings = [...points.strings];
    const facts = points.facts.map(({ values, flag, ...fact }) => {
        if (values.address !== undefined)
            return { ...fact, values: unpackAddresses(values, count, strings) };
        if (values.seconds !== undefined) {
            const shown = { ...fact.shown };
            return { ...fact, shown, values: unpackTimes(values, count, strings, shown) };
        }
        const numbers = unpackColumn(values, count);
        return { ...fact, values: flag ? numbers.map((value) => (value === 1 ? true : value)) : numbers };
    });
    const route = Array.isArray(packed.path) ? packed.path :
        unpackColumn(packed.path, Buffer.from(packed.path.data, "base64").length / packed.path.bytes);
    const path = [[]];
    for (const value of route) {
        if (value === null)
            path.push([]);
        else
            path[path.length - 1].push(value);
    }
    return { ...packed, path: path.filter((line) => line.length > 0), accessPoints: {
        count,
        strings,
        lat: unpackColumn(points.lat, count),
        lon: unpackColumn(points.lon, count),
        facts,
    } };
}
