// The statistics of the shown access points, drawn where people would
// rather look than read: a bar per class, a small bar chart of channels per
// band, and the ten most common network names and vendors.

import { kBandNone, kBands } from "./access-point-filter.js";
import { element, formatCount } from "./page-elements.js";

function bar(fraction) {
    var bar = element("span", { class: "bar", "aria-hidden": "true" });
    bar.style.width = Math.max(fraction * 100, fraction > 0 ? 1 : 0).toFixed(1) + "px";
    return bar;
}

function classStatistics(classes, counts, icons) {
    var largest = Math.max.apply(null, [1].concat(Array.prototype.slice.call(counts)));
    var rows = [];
    classes.forEach(function (apClass, index) {
        if (counts[index] > 0) {
            rows.push(element("li", {}, [element("img", { src: icons[index], alt: "", class: "stat-icon" }),
                element("span", { class: "stat-label" }, [apClass.label]), bar(counts[index] / largest), element("span", { class: "stat-count" },
                    [formatCount(counts[index])])]));
        }
    });
    return element("ul", { class: "stat-bars" }, rows);
}

// One band's channels as vertical bars, each named below by its channel.
// The bars wrap onto further rows rather than run out of the panel: 5 GHz
// has more channels than the panel has room for side by side.
function channelChart(band, counts) {
    var channels = [];
    var largest = 1;
    for (var channel = 0; channel < counts.length; ++channel) {
        if (counts[channel] > 0) {
            channels.push(channel);
            largest = Math.max(largest, counts[channel]);
        }
    }
    if (channels.length === 0)
        return null;
    var summary = band.label + ": " + channels.map(function (channel) {
        return "channel " + channel + ", " + counts[channel];
    }).join("; ");
    var columns = channels.map(function (channel) {
        var column = element("span", { class: "channel", title: "Channel " + channel + ": " + formatCount(counts[channel]) }, [
            element("span", { class: "channel-bar" }), element("span", { class: "channel-number" }, [String(channel)])]);
        column.firstChild.style.height = Math.max(2, Math.round((counts[channel] / largest) * 48)) + "px";
        return column;
    });
    return element("figure", { class: "channels" }, [element("figcaption", {}, [band.label]),
        element("div", { class: "channel-chart", role: "img", "aria-label": summary }, columns)]);
}

function topList(title, entries) {
    var largest = entries.length > 0 ? entries[0].count : 1;
    var items = entries.map(function (entry) {
        return element("li", {}, [element("bdi", { class: "stat-label" }, [entry.text]), bar(entry.count / largest),
            element("span", { class: "stat-count" }, [formatCount(entry.count)])]);
    });
    if (items.length === 0)
        items.push(element("li", { class: "none" }, ["none"]));
    return element("div", {}, [element("h3", {}, [title]), element("ol", { class: "stat-bars" }, items)]);
}

// `icons`: the address of each class's icon.
export function statisticsView(points, result, icons) {
    var charts = [];
    kBands.forEach(function (band, index) {
        var chart = index === kBandNone ? null : channelChart(band, result.channelCounts[index]);
        if (chart)
            charts.push(chart);
    });
    if (charts.length === 0)
        charts.push(element("p", { class: "none" }, ["No channels"]));
    return [element("h3", {}, ["Classes"]), classStatistics(points.classes, result.classCounts, icons),
        element("h3", {}, ["Channels"])].concat(charts,
        [topList("Top 10 network names", result.topNames), topList("Top 10 vendors", result.topVendors)]);
}
