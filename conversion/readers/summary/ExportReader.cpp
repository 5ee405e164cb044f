#include "conversion/readers/summary/ExportReader.h"

#include "conversion/model/RecordFields.h"
#include "conversion/readers/LineSplitter.h"
#include "conversion/readers/summary/ExportDetails.h"

#include <array>

namespace tarnivo {

namespace {

char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "N 47.71" -> "47.71", "S 33.86" -> "-33.86"; false when malformed.
bool readCoordinate(
    std::string_view field, char positive, char negative, unsigned limit, std::string& value, bool& isZero)
{
    // Kept on purpose: hemisphere letters are read in either case, as people
    // who edit an export by hand write them.
    const char letter = upperCase(field.empty() ? '\0' : field[0]);
    if (field.size() < 3 || (letter != positive && letter != negative) || field[1] != ' ')
        return false;
    std::string_view degrees = field.substr(2);
    if (!isDecimalDegrees(degrees, limit, isZero))
        return false;
    degrees = withoutLeadingZeros(degrees);
    value.clear();
    if (letter == negative)
        value += '-';
    value += degrees;
    return true;
}

bool beginsWithLatitude(std::string_view line)
{
    return line.size() >= 2 && (upperCase(line[0]) == 'N' || upperCase(line[0]) == 'S') && line[1] == ' ';
}

// Spaces and tabs before a record are not part of it.
std::string_view withoutLeadingBlanks(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

constexpr std::size_t kRecordFields = 5;

// Splits off the first fields of a line; returns how many were found.
std::size_t splitFields(std::string_view line, std::array<std::string_view, kRecordFields>& fields)
{
    std::size_t count = 0;
    while (count < kRecordFields) {
        const std::size_t tab = line.find('\t');
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    return count;
}

// Fills record from a line that begins with a latitude; the reason when it
// is not a record.
const char* readRecord(std::string_view line, ApRecord& record)
{
    std::array<std::string_view, kRecordFields> fields;
    if (splitFields(line, fields) < kRecordFields)
        return SkipReason::kTooFewFields;
    bool latitudeIsZero = false;
    bool longitudeIsZero = false;
    if (!readCoordinate(fields[0], 'N', 'S', 90, record.Latitude, latitudeIsZero))
        return SkipReason::kBadLatitude;
    if (!readCoordinate(fields[1], 'E', 'W', 180, record.Longitude, longitudeIsZero))
        return SkipReason::kBadLongitude;
    if (latitudeIsZero && longitudeIsZero)
        return SkipReason::kNoFix;
    std::string_view inner;
    if (!readParenthesised(fields[2], inner))
        return SkipReason::kBadSsid;
    if (!readParenthesised(fields[4], inner))
        return SkipReason::kBadMac;
    return nullptr;
}

} // namespace

LogReadCounts readExport(std::string_view text, const std::function<void(ApRecord&)>& takeRecord,
    const std::function<void(std::size_t bytesRead)>& progress)
{
    // Often enough for a progress bar, seldom enough to cost nothing.
    constexpr std::size_t kLinesPerProgress = 4096;
    LogReadCounts counts;
    ApRecord record;
    ExportDetailsReader detailsReader;
    LineSplitter lines(text);
    while (!lines.atEnd()) {
        const std::string_view line = withoutLeadingBlanks(lines.nextLine());
        ++counts.lines;
        if (progress && counts.lines % kLinesPerProgress == 0)
            progress(lines.position());
        if (line.empty() || line.front() == '#') {
            ++counts.headerLines;
            detailsReader.readCommentLine(line);
            continue;
        }
        const char* reason = beginsWithLatitude(line) ? readRecord(line, record) : SkipReason::kNotARecord;
        if (reason) {
            counts.skipped.push_back({counts.lines, reason});
            continue;
        }
        // The details hold the SSID and the MAC that the tokens come from.
        detailsReader.readRecordLine(line, record.details);
        fillTokens(record);
        ++counts.records;
        takeRecord(record);
    }
    if (progress)
        progress(text.size());
    return counts;
}

} // namespace tarnivo
