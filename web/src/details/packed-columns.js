// The columns of the page's data block as they travel: little-endian
// integers of a few bytes per access point in base64, which the page turns
// into typed arrays without a number to parse or a string to make per
// access point. The program's PackedColumn.h and AddressColumn.h write
// them:
//   {"bytes": 1|2|4, "base": B, "decimals": D, "data": "<base64>"}
//     a row's value is (B + stored) / 10^D; a stored integer with every
//     bit set means none;
//   {"address": "lower"|"upper", "data": "<base64>", "texts": {row: string}}
//     six bytes per row, each a MAC written as "00:1c:10:4a:5b:01", six
//     bytes of 0xff for none; a row named in "texts" is its string instead;
//   {"zone": "utc"|"local", "unit": U, "seconds": column, "texts": {...}}
//     times as seconds since 1970, written in the zone's form
//     (logged-time.js), U after a time in pop-ups; "texts" as above.
// A column of numbers that do not pack comes as a JSON array of numbers and
// null.

import { secondsOfTime, timeText } from "./logged-time.js";

// The bytes of a base64 text: the browser's own decoder where it has one,
// else atob's one character per byte, copied.
function bytesOfBase64(text) {
    if (typeof Uint8Array.fromBase64 === "function")
        return Uint8Array.fromBase64(text);
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i)
        bytes[i] = binary.charCodeAt(i);
    return bytes;
}

// The stored integers of a packed column. (Every browser that the page
// runs in is little-endian, as the column is.)
function storedIntegers(column, count) {
    var bytes = bytesOfBase64(column.data);
    if (column.bytes === 1)
        return bytes.subarray(0, count);
    var Integers = column.bytes === 2 ? Uint16Array : Uint32Array;
    return new Integers(bytes.buffer, bytes.byteOffset, count);
}

// How many rows a column holds.
export function rowCount(column) {
    if (Array.isArray(column))
        return column.length;
    var padding = column.data.length - column.data.replace(/=+$/, "").length;
    return ((column.data.length / 4) * 3 - padding) / column.bytes;
}

// Fills `target`, a typed array of a row each, with the column's values,
// and `none` where a row has no value.
export function unpackColumn(column, target, none) {
    var count = target.length;
    var i;
    if (Array.isArray(column)) {
        for (i = 0; i < count; ++i)
            target[i] = typeof column[i] === "number" ? column[i] : none;
        return target;
    }
    var stored = storedIntegers(column, count);
    var missing = Math.pow(2, 8 * column.bytes) - 1;
    var base = column.base;
    var scale = Math.pow(10, column.decimals);
    // Two loops, so that whole numbers take no division.
    if (scale === 1) {
        for (i = 0; i < count; ++i)
            target[i] = stored[i] === missing ? none : base + stored[i];
    } else {
        for (i = 0; i < count; ++i)
            target[i] = stored[i] === missing ? none : (base + stored[i]) / scale;
    }
    return target;
}

// Each byte's two hex digits.
function hexDigits(upper) {
    var digits = [];
    for (var byte = 0; byte < 256; ++byte) {
        var text = (byte < 16 ? "0" : "") + byte.toString(16);
        digits.push(upper ? text.toUpperCase() : text);
    }
    return digits;
}

var kHexLower = hexDigits(false);
var kHexUpper = hexDigits(true);

// A column of MACs, each written as text only when asked for.
export function AddressColumn(column, strings) {
    this.bytes = bytesOfBase64(column.data);
    this.hex = column.address === "upper" ? kHexUpper : kHexLower;
    this.texts = column.texts;
    this.strings = strings;
}

// The row's MAC as the log wrote it, or null.
AddressColumn.prototype.text = function (row) {
    var number = this.texts[row];
    if (number !== undefined)
        return this.strings[number];
    var bytes = this.bytes;
    var at = 6 * row;
    if ((bytes[at] & bytes[at + 1] & bytes[at + 2] & bytes[at + 3] & bytes[at + 4] & bytes[at + 5]) === 255)
        return null;
    var hex = this.hex;
    return hex[bytes[at]] + ":" + hex[bytes[at + 1]] + ":" + hex[bytes[at + 2]] + ":" + hex[bytes[at + 3]] + ":" +
        hex[bytes[at + 4]] + ":" + hex[bytes[at + 5]];
};

// A column of times: `seconds` for every row, NaN for none, those given as
// texts counted as the program counts them; each written as text only when
// asked for.
export function TimeColumn(column, count, strings) {
    this.seconds = unpackColumn(column.seconds, new Float64Array(count), NaN);
    this.isUtc = column.zone === "utc";
    this.unit = column.unit;
    this.texts = column.texts;
    this.strings = strings;
    for (var row in column.texts)
        this.seconds[row] = secondsOfTime(strings[column.texts[row]]);
}

// The row's time as the log wrote it, or null.
TimeColumn.prototype.text = function (row) {
    var number = this.texts[row];
    if (number !== undefined)
        return this.strings[number];
    return isNaN(this.seconds[row]) ? null : timeText(this.seconds[row], this.isUtc);
};
