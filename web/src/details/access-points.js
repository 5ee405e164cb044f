// The page's access points, decoded once from its data block into typed
// columns: places, class, and the facts that the filters, the search and
// the statistics read. Pop-ups read every fact column as it came.

import { isUtcTime, readerTime } from "./logged-time.js";

export var kNoValue = -1;

// A column of string numbers as an Int32Array, kNoValue where null.
function stringColumn(values, count) {
    var column = new Int32Array(count).fill(kNoValue);
    if (values) {
        for (var i = 0; i < count; ++i) {
            if (typeof values[i] === "number")
                column[i] = values[i];
        }
    }
    return column;
}

// A column of numbers as a Float64Array, NaN where null; a flag, written
// true where it is set, is 1 there.
function numberColumn(values, count) {
    var column = new Float64Array(count).fill(NaN);
    if (values) {
        for (var i = 0; i < count; ++i) {
            if (typeof values[i] === "number")
                column[i] = values[i];
            else if (values[i] === true)
                column[i] = 1;
        }
    }
    return column;
}

// Whether a fact's values are flags: true where set, null elsewhere.
function isFlag(values) {
    for (var i = 0; i < values.length; ++i) {
        if (values[i] !== null)
            return values[i] === true;
    }
    return false;
}

export function AccessPoints(data) {
    var table = data.accessPoints;
    var count = table.count;
    this.count = count;
    this.strings = table.strings;
    // Each class's layer is named only on a page of more than Wi-Fi.
    this.classes = data.classes.map(function (entry) {
        return { key: entry[0], label: entry[1], layer: entry[2] || "wifi" };
    });
    this.path = data.path;
    this.logs = data.logs || [];
    this.lat = numberColumn(table.lat, count);
    this.lon = numberColumn(table.lon, count);
    this.vendor = stringColumn(table.vendor, count);
    this.randomMac = Uint8Array.from(table.randomMac);
    this.facts = table.facts.map(function (fact) {
        return {
            key: fact.key,
            label: fact.label,
            unit: fact.unit,
            number: fact.number,
            shown: fact.shown,
            flag: fact.number && isFlag(fact.values),
            values: fact.number ? numberColumn(fact.values, count) : stringColumn(fact.values, count)
        };
    });
    this.name = this.factValues("name", false);
    this.mac = this.addressColumn();
    this.channel = this.factValues("channel", true);
    this.signal = this.factValues("signal_dbm", true);
    this.firstSeen = this.factValues("first_seen", false);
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

// The values of the fact `key`, or a column without any.
AccessPoints.prototype.factValues = function (key, isNumber) {
    for (var i = 0; i < this.facts.length; ++i) {
        if (this.facts[i].key === key)
            return this.facts[i].values;
    }
    return isNumber ? numberColumn(null, this.count) : stringColumn(null, this.count);
};

// Each row's address: its MAC, or a cell tower's cell key, which the search
// and the lists take in its place. The fact columns stay as they came.
AccessPoints.prototype.addressColumn = function () {
    var macs = this.factValues("mac", false);
    if (!this.facts.some(function (fact) {
        return fact.key === "cell_key";
    }))
        return macs;
    var cellKeys = this.factValues("cell_key", false);
    return macs.map(function (mac, row) {
        return mac === kNoValue ? cellKeys[row] : mac;
    });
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

AccessPoints.prototype.text = function (number) {
    return number === kNoValue ? "" : this.strings[number];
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
        var value = fact.values[row];
        if (fact.key === "name" || fact.key === "random_mac" || (fact.number ? isNaN(value) : value === kNoValue))
            continue;
        var shown = fact.number ? undefined : fact.shown[value];
        var text = fact.flag ? "yes" : shown !== undefined ? this.strings[shown] : fact.number ? String(value) :
            this.strings[value];
        if (shown === undefined && isUtcTime(text))
            text = readerTime(text);
        else if (shown === undefined && !fact.flag)
            text += fact.unit;
        if (fact.key === "mac" && this.randomMac[row])
            text += " (random, so no maker)";
        lines.push({ label: fact.label, text: text });
    }
    lines.push({ label: "Position", text: this.lat[row].toFixed(6) + ", " + this.lon[row].toFixed(6) });
    return lines;
};
