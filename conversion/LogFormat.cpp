/*
 * Decides a log's kind from its first bytes alone, trying the kinds in a fixed order: UTF-16 text
 * goes to the summary reader, then a WiGLE pre-header or column line, then XML judged by its root
 * element, and last a split between CSV-like text and summary exports.
 */
#include "conversion/LogFormat.h"

#include <algorithm>

namespace tarnivo {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNetxmlRoot = "detection-run";
constexpr std::string_view kSpace = " \t\r\n";

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::string_view firstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// Names are compared whole and case-sensitive, without trimming, so " MAC" does not count; an
// empty line gives one empty name and false.
bool isWigleColumnLine(std::string_view line)
{
    bool mac = false, ssid = false, latitude = false, longitude = false;
    while (true) {
        const std::size_t comma = line.find(',');
        const std::string_view name = line.substr(0, comma);
        mac = mac || name == "MAC";
        ssid = ssid || name == "SSID";
        latitude = latitude || name == "CurrentLatitude" || name == "Latitude";
        longitude = longitude || name == "CurrentLongitude" || name == "Longitude";
        if (comma == std::string_view::npos)
            return mac && ssid && latitude && longitude;
        line.remove_prefix(comma + 1);
    }
}

// Skips a markup declaration ("<!DOCTYPE ... [ ... ]>"), quoted texts and
// brackets included; the rest of the text, empty when it does not end.
std::string_view afterDeclaration(std::string_view xml)
{
    int brackets = 0;
    // Starts after "<!". A quote jumps to its closing twin, so brackets and ">" inside quotes are
    // ignored; for "<![CDATA[a]]>" the count goes 1, 2, 1, 0 before the final ">" ends it.
    for (std::size_t i = 2; i < xml.size(); ++i) {
        const char c = xml[i];
        if (c == '"' || c == '\'') {
            i = xml.find(c, i + 1);
            if (i == std::string_view::npos)
                return {};
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return xml.substr(i + 1);
        }
    }
    return {};
}

std::string_view nameAt(std::string_view text) { return text.substr(0, text.find_first_of(" \t\r\n/>[", 0)); }

// The document element's name as the prolog declares it or the first start
// tag gives it; empty when not found within the bytes at hand.
std::string_view rootOf(std::string_view xml)
{
    constexpr std::string_view kDoctype = "<!DOCTYPE";
    while (true) {
        // Each turn drops white space and one prolog item; an unterminated processing instruction
        // or comment empties xml, which the next turn reports as not found.
        const std::size_t start = xml.find_first_not_of(kSpace);
        if (start == std::string_view::npos)
            return {};
        xml.remove_prefix(start);
        if (startsWith(xml, "<?")) {
            const std::size_t end = xml.find("?>");
            xml = end == std::string_view::npos ? std::string_view() : xml.substr(end + 2);
        } else if (startsWith(xml, "<!--")) {
            const std::size_t end = xml.find("-->");
            xml = end == std::string_view::npos ? std::string_view() : xml.substr(end + 3);
        } else if (startsWith(xml, kDoctype)) {
            std::string_view name = xml.substr(kDoctype.size());
            name.remove_prefix(std::min(name.size(), name.find_first_not_of(kSpace)));
            return nameAt(name);
        } else if (startsWith(xml, "<!")) {
            xml = afterDeclaration(xml);
        } else if (startsWith(xml, "<")) {
            return nameAt(xml.substr(1));
        } else {
            return {};
        }
    }
}

bool looksLikeCsv(std::string_view line)
{
    return line.find(',') != std::string_view::npos && line.find('\t') == std::string_view::npos &&
        !startsWith(line, "#");
}

} // namespace

// A NUL in the first line is taken as UTF-16 without a byte order mark, since ASCII in UTF-16
// carries a zero byte per character. Empty input passes every test and ends as SummaryExport.
LogFormat logFormatOf(std::string_view firstBytes)
{
    // Summary exports saved as UTF-16 are the summary reader's to decode.
    if (startsWith(firstBytes, "\xFF\xFE") || startsWith(firstBytes, "\xFE\xFF") ||
        firstLine(firstBytes).find('\0') != std::string_view::npos)
        return LogFormat::SummaryExport;
    std::string_view text = firstBytes;
    if (startsWith(text, kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    const std::string_view line = firstLine(text);
    // WiGLE is tried before XML and CSV, since its column line would otherwise read as some other
    // CSV.
    if (startsWith(line, "WigleWifi-") || isWigleColumnLine(line))
        return LogFormat::WigleCsv;
    const std::size_t firstMark = text.find_first_not_of(kSpace);
    // XML whose root is another, or is not found within these bytes, is Unreadable rather than
    // handed to the summary reader.
    if (firstMark != std::string_view::npos && text[firstMark] == '<')
        return rootOf(text) == kNetxmlRoot ? LogFormat::KismetNetxml : LogFormat::Unreadable;
    return looksLikeCsv(line) ? LogFormat::Unreadable : LogFormat::SummaryExport;
}

} // namespace tarnivo
