// Finding access points by what a person remembers of them: a part of the
// network name, in any case, or the start of the MAC (or of a cell tower's
// cell key, "310410_56967_4118917"), with or without its separators. A
// network that broadcasts no name is found as "hidden".

import { kNoValue } from "./access-points.js";

export var kSearchLimit = 50;

function hexOnly(text) {
    return text.toLowerCase().replace(/[^0-9a-f]/g, "");
}

// The rows of the first kSearchLimit matches, in the order of the log.
export function searchAccessPoints(points, query) {
    var wanted = query.trim().toLowerCase();
    if (wanted === "")
        return [];
    // Only a query of hex digits and separators can be the start of a MAC.
    var macPrefix = /^[0-9a-f:.\-_ ]+$/.test(wanted) ? hexOnly(wanted) : "";
    var findsHidden = "hidden network".indexOf(wanted) >= 0;
    var strings = points.strings;
    var nameMatches = new Map();
    var found = [];
    for (var row = 0; row < points.count && found.length < kSearchLimit; ++row) {
        var name = points.name[row];
        var match;
        if (name === kNoValue) {
            match = findsHidden;
        } else {
            match = nameMatches.get(name);
            if (match === undefined) {
                match = strings[name].toLowerCase().indexOf(wanted) >= 0;
                nameMatches.set(name, match);
            }
        }
        if (!match && macPrefix !== "" && hexOnly(points.address(row)).lastIndexOf(macPrefix, 0) === 0)
            match = true;
        if (match)
            found.push(row);
    }
    return found;
}
