// The page's access points, decoded once from the packed columns of its
// data block (packed-columns.js) into typed arrays: places, class, and the
// facts that the filters, the search and the statistics read. The other
// facts, which only pop-ups read, are decoded when a pop-up first asks.

import { isUtcTime, readerTime } from "./logged-time.js";
import { AddressColumn, TimeColumn, rowCount, unpackColumn } from "./packed-columns.js";

export var kNoValue = -1;

// A column of string numbers as an Int32Array, kNoValue where none.
function stringColumn(packed, count) {
    var column = new Int32Array(count);
    return packed ? unpackColumn(packed, column, kNoValue) : column.fill(kNoValue);
}

// A column of numbers as a Float64Array, NaN where none; a flag is 1 where
// it is set.
function numberColumn(packed, count) {
    var column = new Float64Array(count);
    return packed ? unpackColumn(packed, column, NaN) : column.fill(NaN);
}

// The route's lines, each flat: latitude, longitude, latitude, ... The data
// block gives them one after another, each ended by a row without a value.
function routeLines(column) {
    var flat = unpackColumn(column, new Float64Array(rowCount(column)), NaN);
    var lines = [];
    var start = 0;
    for (var i = 0; i <= flat.length; ++i) {
        if (i === flat.length || isNaN(flat[i])) {
            if (i > start)
                lines.push(flat.subarray(start, i));
            start = i + 1;
        }
    }
    return lines;
}

// One fact of every access point, as the data block gives it. Its values
// are decoded when first asked for: pop-ups may be all that read them.
function Fact(fact, count, strings) {
    this.key = fact.key;
    this.label = fact.label;
    this.unit = fact.unit;
    this.number = fact.number;
    this.flag = fact.flag === true;
    this.shown = fact.shown;
    this.count = count;
    this.strings = strings;
    this.packed = fact.values;
    this.decoded = null;
}

// Numbers as a Float64Array, string numbers as an Int32Array, MACs as an
// AddressColumn, times as a TimeColumn.
Fact.prototype.values = function () {
    if (!this.decoded) {
        var packed = this.packed;
        if (packed.address !== undefined)
            this.decoded = new AddressColumn(packed, this.strings);
        else if (packed.seconds !== undefined)
            this.decoded = new TimeColumn(packed, this.count, this.strings);
        else
            this.decoded = this.number ? numberColumn(packed, this.count) : stringColumn(packed, this.count);
        this.packed = null;
    }
    return this.decoded;
};

// The row's value as text, or null where it has none.
Fact.prototype.text = function (row) {
    var values = this.values();
    if (values instanceof AddressColumn || values instanceof TimeColumn)
        return values.text(row);
    if (this.number)
        return isNaN(values[row]) ? null : String(values[row]);
    return values[row] === kNoValue ? null : this.strings[values[row]];
};

// What pop-ups show in place of the row's value, or undefined: a time of
// the column's zone with the column's unit, or what "shown" pairs with the
// row's string.
Fact.prototype.shownText = function (row) {
    var values = this.values();
    var number;
    if (values instanceof TimeColumn) {
        number = values.texts[row];
        if (number === undefined)
            return values.unit !== "" && !isNaN(values.seconds[row]) ? values.text(row) + values.unit : undefined;
    } else if (!this.number && !(values instanceof AddressColumn)) {
        number = values[row];
    }
    var shown = number === undefined ? undefined : this.shown[number];
    return shown === undefined ? undefined : this.strings[shown];
};

export function AccessPoints(data) {
    var table = data.accessPoints;
    var count = table.count;
    this.count = count;
    this.strings = table.strings;
    // Each class's layer is named only on a page of more than Wi-Fi.
    this.classes = data.classes.map(function (entry) {
        return { key: entry[0], label: entry[1], layer: entry[2] || "wifi" };
    });
    this.path = routeLines(data.path);
    this.logs = data.logs || [];
    this.lat = numberColumn(table.lat, count);
    this.lon = numberColumn(table.lon, count);
    this.facts = table.facts.map(function (fact) {
        return new Fact(fact, count, table.strings);
    });
    // A cell tower's cell key stands where others have their MAC.
    this.addressFacts = ["mac", "cell_key"].map(this.fact, this).filter(Boolean);
    this.name = this.factValues("name", false);
    this.vendor = this.factValues("vendor", false);
    // 1 where the MAC is random, NaN elsewhere.
    this.randomMac = this.factValues("random_mac", true);
    this.channel = this.factValues("channel", true);
    this.signal = this.factValues("signal_dbm", true);
    var firstSeen = this.fact("first_seen");
    // Seconds since 1970, NaN for none.
    this.firstSeen = firstSeen ? firstSeen.values().seconds : numberColumn(null, count);
    // 1 for each access point that the watch list names. (A loop: a typed
    // array's from() with a function takes half a second for a million.)
    var watchedFact = this.factValues("watched", true);
    this.watched = new Uint8Array(count);
    this.watchedCount = 0;
    for (var row = 0; row < count; ++row) {
        if (watchedFact[row] === 1) {
            this.watched[row] = 1;
            ++this.watchedCount;
        }
    }
    this.classOf = this.classColumn();
}

// The fact `key`, or null.
AccessPoints.prototype.fact = function (key) {
    for (var i = 0; i < this.facts.length; ++i) {
        if (this.facts[i].key === key)
            return this.facts[i];
    }
    return null;
};

// The values of the fact `key`, or a column without any.
AccessPoints.prototype.factValues = function (key, isNumber) {
    var fact = this.fact(key);
    if (fact)
        return fact.values();
    return isNumber ? numberColumn(null, this.count) : stringColumn(null, this.count);
};

// The row's address: its MAC, or a cell tower's cell key, which the search
// and the lists take in its place; "" for none.
AccessPoints.prototype.address = function (row) {
    for (var i = 0; i < this.addressFacts.length; ++i) {
        var text = this.addressFacts[i].text(row);
        if (text !== null)
            return text;
    }
    return "";
};

// Each access point's class as its place in this.classes.
AccessPoints.prototype.classColumn = function () {
    var keys = this.factValues("class", false);
    var classOfString = {};
    this.classes.forEach(function (apClass, index) {
        classOfString[apClass.key] = index;
    });
    // A class this page does not know counts as of unknown security.
    var fallback = classOfString.unknown || 0;
    var column = new Uint8Array(this.count);
    var known = {};
    for (var i = 0; i < this.count; ++i) {
        var key = keys[i];
        if (!(key in known)) {
            var found = key === kNoValue ? undefined : classOfString[this.strings[key]];
            known[key] = found === undefined ? fallback : found;
        }
        column[i] = known[key];
    }
    return column;
};

// What a transmitter of each layer is called when its log names nothing.
var kUntitled = { wifi: "Hidden network", bluetooth: "Unnamed device", cell: "Cell tower" };

// What the access point is called: its network name (a device's name, a
// cell tower's operator), or what its layer calls one without a name.
AccessPoints.prototype.title = function (row) {
    if (this.name[row] !== kNoValue)
        return this.strings[this.name[row]];
    return kUntitled[this.classes[this.classOf[row]].layer] || kUntitled.wifi;
};

// The pop-up's lines after its title, as { label, text }: each fact but the
// name and the random-MAC flag, which the MAC's line says, and the
// position. Times with a zone are given in the reader's local time with UTC
// beside it; positions to 6 decimals, about a tenth of a metre.
AccessPoints.prototype.popupLines = function (row) {
    var lines = [];
    for (var i = 0; i < this.facts.length; ++i) {
        var fact = this.facts[i];
        var text = fact.key === "name" || fact.key === "random_mac" ? null : fact.text(row);
        if (text === null)
            continue;
        var shown = fact.shownText(row);
        if (fact.flag)
            text = "yes";
        else if (shown !== undefined)
            text = shown;
        else if (isUtcTime(text))
            text = readerTime(text);
        else
            text += fact.unit;
        if (fact.key === "mac" && this.randomMac[row])
            text += " (random, so no maker)";
        lines.push({ label: fact.label, text: text });
    }
    lines.push({ label: "Position", text: this.lat[row].toFixed(6) + ", " + this.lon[row].toFixed(6) });
    return lines;
};
