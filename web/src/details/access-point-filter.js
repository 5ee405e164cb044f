// Which access points the panel's filters leave shown, and what the counts
// and the statistics say of those, in one pass over every access point.

import { kNoValue } from "./access-points.js";
import { secondsOfTime, timeText } from "./logged-time.js";

// The bands, told by channel number. Channels 1 to 14 are 2.4 GHz and 32 to
// 177 are 5 GHz; 6 GHz numbers its channels from 1 again, so only those
// above 177 tell 6 GHz apart: a log that gives no frequency cannot say more.
export var kBands = [
    { key: "2.4", label: "2.4 GHz" },
    { key: "5", label: "5 GHz" },
    { key: "6", label: "6 GHz" },
    { key: "none", label: "No channel" }
];
export var kBandNone = 3;
var kTopCount = 10;
var kSecondsPerDay = 86400;
var kChannels = 256;

function bandOfChannel(channel) {
    if (channel >= 1 && channel <= 14)
        return 0;
    if (channel >= 32 && channel <= 177)
        return 1;
    if (channel > 177 && channel <= 233)
        return 2;
    return kBandNone;
}

// What the panel asks for; the defaults show everything.
export function FilterSettings(classCount) {
    this.classShown = [];
    for (var i = 0; i < classCount; ++i)
        this.classShown.push(true);
    this.bandShown = kBands.map(function () {
        return true;
    });
    this.minSignal = null; // dBm, or null for any
    this.from = ""; // first seen on or after this day, "YYYY-MM-DD"
    this.to = ""; // first seen on or before this day
    this.vendor = ""; // a part of the vendor's name, in any case
    this.hideRandomMacs = false;
    this.watchedOnly = false; // only those that the watch list names
}

export function AccessPointFilter(points) {
    this.points = points;
    // Each access point's band, told once.
    this.bands = new Uint8Array(points.count);
    for (var row = 0; row < points.count; ++row)
        this.bands[row] = isNaN(points.channel[row]) ? kBandNone : bandOfChannel(points.channel[row]);
    // Counts by string number, kept between passes.
    this.nameCounts = new Int32Array(points.strings.length);
    this.vendorCounts = new Int32Array(points.strings.length);
}

// The first and the last day on which the log saw an access point, as
// "YYYY-MM-DD", or null when it gives no times.
AccessPointFilter.prototype.dayRange = function () {
    var firstSeen = this.points.firstSeen;
    var first = Infinity;
    var last = -Infinity;
    for (var row = 0; row < firstSeen.length; ++row) {
        if (firstSeen[row] < first)
            first = firstSeen[row];
        if (firstSeen[row] > last)
            last = firstSeen[row];
    }
    if (first === Infinity)
        return null;
    return { first: timeText(first, true).slice(0, 10), last: timeText(last, true).slice(0, 10) };
};

// Seconds since 1970 of the start of a day "YYYY-MM-DD".
function dayStart(day) {
    return secondsOfTime(day + "T00:00:00Z");
}

// Applies the settings: { shown (a byte per access point), shownRows (the
// rows shown, in order), shownCount, classCounts, channelCounts (per band,
// per channel), topNames, topVendors }.
AccessPointFilter.prototype.apply = function (settings) {
    var points = this.points;
    var count = points.count;
    var shown = new Uint8Array(count);
    var shownRows = new Uint32Array(count);
    var classCounts = new Int32Array(points.classes.length);
    var channelCounts = kBands.map(function () {
        return new Int32Array(kChannels);
    });
    var nameCounts = this.nameCounts.fill(0);
    var vendorCounts = this.vendorCounts.fill(0);
    var vendorMatches = this.vendorMatcher(settings.vendor);
    var dateBound = settings.from !== "" || settings.to !== "";
    // Every time of the last day lies before the next day's start.
    var from = settings.from === "" ? -Infinity : dayStart(settings.from);
    var to = settings.to === "" ? Infinity : dayStart(settings.to) + kSecondsPerDay;
    var minSignal = settings.minSignal;
    var classShown = Uint8Array.from(settings.classShown, Number);
    var bandShown = Uint8Array.from(settings.bandShown, Number);
    var hideRandomMacs = settings.hideRandomMacs;
    var watchedOnly = settings.watchedOnly;
    var watched = points.watched;
    var classOf = points.classOf;
    var bands = this.bands;
    var channels = points.channel;
    var signals = points.signal;
    var randomMacs = points.randomMac;
    var vendors = points.vendor;
    var names = points.name;
    var firstSeen = points.firstSeen;
    var shownCount = 0;
    for (var row = 0; row < count; ++row) {
        var apClass = classOf[row];
        var band = bands[row];
        if (!classShown[apClass] || !bandShown[band])
            continue;
        if (minSignal !== null && !(signals[row] >= minSignal))
            continue;
        if ((hideRandomMacs && randomMacs[row]) || (watchedOnly && !watched[row]))
            continue;
        var vendor = vendors[row];
        if (vendorMatches && !vendorMatches(vendor))
            continue;
        if (dateBound && !(firstSeen[row] >= from && firstSeen[row] < to))
            continue;
        shown[row] = 1;
        shownRows[shownCount++] = row;
        ++classCounts[apClass];
        if (band !== kBandNone && channels[row] < kChannels)
            ++channelCounts[band][channels[row]];
        if (names[row] !== kNoValue)
            ++nameCounts[names[row]];
        if (vendor !== kNoValue)
            ++vendorCounts[vendor];
    }
    return {
        shown: shown,
        shownRows: shownRows.subarray(0, shownCount),
        shownCount: shownCount,
        classCounts: classCounts,
        channelCounts: channelCounts,
        topNames: this.top(nameCounts),
        topVendors: this.top(vendorCounts)
    };
};

// A test of vendor string numbers against the text, or null for no text.
AccessPointFilter.prototype.vendorMatcher = function (text) {
    var wanted = text.trim().toLowerCase();
    if (wanted === "")
        return null;
    var strings = this.points.strings;
    var known = new Map();
    return function (vendor) {
        if (vendor === kNoValue)
            return false;
        var match = known.get(vendor);
        if (match === undefined) {
            match = strings[vendor].toLowerCase().indexOf(wanted) >= 0;
            known.set(vendor, match);
        }
        return match;
    };
};

// The kTopCount most counted strings, most first, ties in order of the
// string table (the order of first appearance): [{ text, count }].
AccessPointFilter.prototype.top = function (counts) {
    var best = [];
    for (var i = 0; i < counts.length; ++i) {
        var value = counts[i];
        if (value === 0 || (best.length === kTopCount && value <= best[kTopCount - 1].count))
            continue;
        var at = best.length;
        while (at > 0 && best[at - 1].count < value)
            --at;
        best.splice(at, 0, { text: this.points.strings[i], count: value });
        if (best.length > kTopCount)
            best.pop();
    }
    return best;
};
