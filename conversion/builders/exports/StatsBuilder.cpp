/*
 * Collects figures while records come in and writes them as one JSON object when finish is called.
 * startLog sets the current file name, endLog stores that log's figures under the name, add
 * tallies each shown record by class, band, channel, vendor and network name, and addExcluded
 * counts the excluded ones. finish adds up the figures of all files, then writes the totals, each
 * tally and one entry per file. A log's figures are paired with the name most recently given to
 * startLog, so startLog must come before its endLog.
 */
#include "conversion/builders/exports/StatsBuilder.h"

#include "conversion/builders/AccessPointClass.h"
#include "conversion/builders/Escaping.h"

#include <algorithm>

namespace tarnivo {

namespace {

// How many network names top_names lists.
constexpr std::size_t kTopNames = 10;

// The band of a Wi-Fi channel. Kept on purpose: 6 GHz channels reuse the
// numbers of the others, and no log we read gives the frequency beside the
// channel, so a channel outside both lists is "unknown" rather than a guess.
std::string_view bandOf(int channel)
{
    // Channel 6 gives "2.4 GHz" and 36 gives "5 GHz"; channel 0 or 200 gives "unknown".
    if (channel >= 1 && channel <= 14)
        return "2.4 GHz";
    if (channel >= 32 && channel <= 177)
        return "5 GHz";
    return "unknown";
}

void appendKey(std::string& out, std::string_view key)
{
    out += '"';
    appendJsonText(out, key);
    out += "\": ";
}

void appendCount(std::string& out, std::string_view key, std::size_t count)
{
    appendKey(out, key);
    out += std::to_string(count);
}

} // namespace

StatsBuilder::StatsBuilder(TextSink& sink)
    : m_sink(sink)
{
}

// m_fileName keeps the last name given, so a log ended without its own startLog is listed under
// the previous log's name.
void StatsBuilder::endLog(const LogFigures& figures) { m_files.emplace_back(m_fileName, figures); }

void StatsBuilder::add(const ApRecord& record)
{
    const ApDetails& details = record.details;
    ++m_shown;
    if (details.watched)
        ++m_watched;
    ++m_classes[std::string(classKey(classOf(record)))];
    // A record without a channel counts under "unknown" in by_band but adds nothing to by_channel,
    // so the two can total differently.
    ++m_bands[std::string(details.channel ? bandOf(*details.channel) : "unknown")];
    if (details.channel)
        ++m_channels[*details.channel];
    // A random MAC is counted under "(random MAC)" whatever its vendor field holds, and an empty
    // vendor is counted under "(unknown)".
    ++m_vendors[details.randomMac ? "(random MAC)" : details.vendor.empty() ? "(unknown)" : details.vendor];
    if (!isHiddenName(details.networkName))
        ++m_names[details.networkName];
}

// "records_taken": 16, ..., "times_not_read": 0
void StatsBuilder::appendFigures(std::string& out, const LogFigures& figures)
{
    appendCount(out, "records_taken", figures.records);
    out += ", ";
    appendCount(out, "lines_skipped", figures.skippedLines);
    out += ", ";
    appendKey(out, "left_out");
    out += '{';
    for (std::size_t i = 0; i < figures.leftOut.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendCount(out, figures.leftOut[i].plural, figures.leftOut[i].count);
    }
    out += "}, ";
    appendCount(out, "times_not_read", figures.timesNotRead);
}

// {"a": 3, "b": 1}, largest first, names in order among equals; the most
// first when most is not 0.
void StatsBuilder::appendCounts(std::string& out, const Counts& counts, std::size_t most)
{
    // The string_views point into the keys of counts, which stay unchanged for the whole of this
    // call.
    std::vector<std::pair<std::string_view, std::size_t>> sorted(counts.begin(), counts.end());
    // Ties are broken by name: {"b": 2, "a": 2, "c": 5} is written as c, a, b.
    std::sort(sorted.begin(), sorted.end(),
        [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    // With most at 10 and 12 names, only the first 10 after sorting are kept.
    if (most != 0 && sorted.size() > most)
        sorted.resize(most);
    out += '{';
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendCount(out, sorted[i].first, sorted[i].second);
    }
    out += '}';
}

void StatsBuilder::finish()
{
    LogFigures total;
    for (const auto& file : m_files) {
        total.records += file.second.records;
        total.skippedLines += file.second.skippedLines;
        total.timesNotRead += file.second.timesNotRead;
        for (const LogFigures::LeftOut& kind : file.second.leftOut) {
            // Kinds are matched by their plural, in the order they were first seen: "cell towers"
            // at 14 in one file and at 2 in another give 16.
            const auto counted = std::find_if(total.leftOut.begin(), total.leftOut.end(),
                [&](const LogFigures::LeftOut& known) { return known.plural == kind.plural; });
            if (counted == total.leftOut.end())
                total.leftOut.push_back(kind);
            else
                counted->count += kind.count;
        }
    }
    std::string text = "{";
    appendFigures(text, total);
    text += ",\r\n ";
    appendCount(text, "access_points_excluded", m_excluded);
    text += ", ";
    appendCount(text, "access_points_watched", m_watched);
    text += ", ";
    appendCount(text, "access_points_shown", m_shown);
    text += ",\r\n \"by_class\": ";
    appendCounts(text, m_classes);
    text += ",\r\n \"by_band\": ";
    appendCounts(text, m_bands);
    text += ",\r\n \"by_channel\": {";
    // std::map keeps channels in numeric order, so 11 comes after 6 rather than before it as text
    // would sort.
    for (auto channel = m_channels.begin(); channel != m_channels.end(); ++channel) {
        if (channel != m_channels.begin())
            text += ", ";
        appendCount(text, std::to_string(channel->first), channel->second);
    }
    text += "},\r\n \"by_vendor\": ";
    appendCounts(text, m_vendors);
    text += ",\r\n \"top_names\": ";
    appendCounts(text, m_names, kTopNames);
    text += ",\r\n \"files\": [";
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        // Each file entry starts on its own CR LF line; with no files the list is written as "[]".
        text += i == 0 ? "\r\n  {" : ",\r\n  {";
        appendKey(text, "file");
        text += '"';
        appendJsonText(text, m_files[i].first);
        text += "\", ";
        appendFigures(text, m_files[i].second);
        text += '}';
    }
    text += "]}";
    m_sink.write(text);
}

} // namespace tarnivo
