// The order of the list of access points in view: by signal, strongest
// first, or by name, as a person sorts them; those without a signal or a
// name last, ties in the order of the log. A view can hold a million access
// points: each gets one number that sorts it (its order times 2^24 plus its
// row), and a typed array sorts those without a call per comparison.

import { kNoValue } from "./access-points.js";

var kRowSpan = 16777216; // 2^24: rows up to 16 million
var kNoSignal = 4095;

// Each name string's place among the names, by the reader's collation;
// made once per page, when first sorted by name.
var nameRanks = new WeakMap();

function rankOfNames(points) {
    var known = nameRanks.get(points);
    if (known)
        return known;
    var numbers = [];
    var seen = new Uint8Array(points.strings.length);
    for (var row = 0; row < points.count; ++row) {
        var name = points.name[row];
        if (name !== kNoValue && !seen[name]) {
            seen[name] = 1;
            numbers.push(name);
        }
    }
    var collator = new Intl.Collator(undefined, { sensitivity: "base", numeric: true });
    numbers.sort(function (a, b) {
        return collator.compare(points.strings[a], points.strings[b]);
    });
    var ranks = new Int32Array(points.strings.length).fill(numbers.length);
    numbers.forEach(function (number, rank) {
        ranks[number] = rank;
    });
    nameRanks.set(points, ranks);
    return ranks;
}

// `rows`: the access points in view, in any order; `by`: "signal" or "name".
export function rowsInOrder(points, rows, by) {
    var keys = new Float64Array(rows.length);
    var ranks = by === "name" ? rankOfNames(points) : null;
    for (var i = 0; i < rows.length; ++i) {
        var row = rows[i];
        var order;
        if (ranks) {
            order = points.name[row] === kNoValue ? ranks.length : ranks[points.name[row]];
        } else {
            var signal = points.signal[row];
            order = isNaN(signal) ? kNoSignal : Math.min(kNoSignal - 1, Math.max(0, Math.round(1000 - signal)));
        }
        keys[i] = order * kRowSpan + row;
    }
    keys.sort();
    var ordered = new Uint32Array(rows.length);
    for (var k = 0; k < keys.length; ++k)
        ordered[k] = keys[k] % kRowSpan;
    return ordered;
}
