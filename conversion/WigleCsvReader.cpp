#include "conversion/WigleCsvReader.h"

#include "conversion/LineSplitter.h"
#include "conversion/RecordFields.h"
#include "conversion/TextEncoding.h"
#include "conversion/WigleAuthMode.h"

#include <string>
#include <vector>

namespace tarnivo {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kPreHeaderStart = "WigleWifi-";
constexpr std::string_view kWifiType = "WIFI";
constexpr std::size_t kRowsBetweenProgress = 4096;

struct CsvField {
    std::string_view raw; // as it stands in the line, quotes included
    bool quoted = false;
};

// Splits a line at its commas, keeping RFC 4180 quoted fields whole; false
// when a quoted field does not close right before a comma or the line end.
bool splitCsvLine(std::string_view line, std::vector<CsvField>& fields)
{
    fields.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        const bool quoted = start < line.size() && line[start] == '"';
        if (quoted) {
            end = start + 1;
            while (true) {
                end = line.find('"', end);
                if (end == std::string_view::npos)
                    return false;
                if (end + 1 < line.size() && line[end + 1] == '"') {
                    end += 2;
                    continue;
                }
                ++end;
                break;
            }
            if (end < line.size() && line[end] != ',')
                return false;
        } else {
            end = std::min(line.find(',', start), line.size());
        }
        fields.push_back({line.substr(start, end - start), quoted});
        if (end == line.size())
            return true;
        start = end + 1;
    }
}

// A field's text, less its quotes, as UTF-8: most writers write UTF-8, but
// raw Latin-1 bytes occur. Written into text in place, since every row
// needs it twice.
void readText(const CsvField& field, std::string& text)
{
    if (!field.quoted) {
        text.assign(field.raw);
    } else {
        text.clear();
        const std::string_view inner = field.raw.substr(1, field.raw.size() - 2);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            text += inner[i];
            if (inner[i] == '"')
                ++i; // the second quote of a doubled one
        }
    }
    if (isValidUtf8(text))
        return;
    std::string decoded;
    for (const char byte : text)
        appendUtf8(decoded, static_cast<unsigned char>(byte));
    text = std::move(decoded);
}

constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

struct Columns {
    std::size_t count = 0;
    std::size_t mac = kNoColumn;
    std::size_t ssid = kNoColumn;
    std::size_t authMode = kNoColumn;
    std::size_t firstSeen = kNoColumn;
    std::size_t channel = kNoColumn;
    std::size_t rssi = kNoColumn;
    std::size_t latitude = kNoColumn;
    std::size_t longitude = kNoColumn;
    std::size_t altitude = kNoColumn;
    std::size_t type = kNoColumn;

    // False when a column every row needs is missing.
    bool read(const std::vector<CsvField>& names)
    {
        count = names.size();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string_view name = names[i].raw;
            if (name == "MAC")
                mac = i;
            else if (name == "SSID")
                ssid = i;
            else if (name == "AuthMode")
                authMode = i;
            else if (name == "FirstSeen")
                firstSeen = i;
            else if (name == "Channel")
                channel = i;
            else if (name == "RSSI")
                rssi = i;
            else if (name == "CurrentLatitude" || name == "Latitude")
                latitude = i;
            else if (name == "CurrentLongitude" || name == "Longitude")
                longitude = i;
            else if (name == "AltitudeMeters")
                altitude = i;
            else if (name == "Type")
                type = i;
        }
        return mac != kNoColumn && ssid != kNoColumn && latitude != kNoColumn && longitude != kNoColumn;
    }
};

// "2013-04-29 15:59:44" -> "2013-04-29T15:59:44Z", empty when malformed.
// WiGLE logs times in UTC.
void readTime(std::string_view firstSeen, std::string& time)
{
    constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd";
    time.clear();
    if (firstSeen.size() != kPattern.size())
        return;
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        const bool digitWanted = kPattern[i] == 'd';
        const bool digit = firstSeen[i] >= '0' && firstSeen[i] <= '9';
        if (digitWanted != digit || (!digitWanted && firstSeen[i] != kPattern[i]))
            return;
    }
    time.assign(firstSeen);
    time[10] = 'T';
    time += 'Z';
}

class RowReader {
public:
    RowReader(const Columns& columns, LogReadCounts& counts)
        : m_columns(columns)
        , m_counts(counts)
    {
    }

    // Fills record from a row; false when the row is skipped or left out,
    // which it then notes in the counts.
    bool read(std::string_view line, std::size_t lineNumber, ApRecord& record)
    {
        if (!splitCsvLine(line, m_fields))
            return skip(lineNumber, WigleSkipReason::kUnclosedQuote);
        if (m_fields.size() < m_columns.count)
            return skip(lineNumber, WigleSkipReason::kTooFewFields);
        if (m_fields.size() > m_columns.count && !joinRawSsid(line))
            return skip(lineNumber, WigleSkipReason::kTooManyFields);

        if (m_columns.type != kNoColumn && field(m_columns.type) != kWifiType) {
            std::string type;
            readText(m_fields[m_columns.type], type);
            if (type.empty())
                type = "untyped";
            m_counts.leaveOut(type + " row", type + " rows");
            return false;
        }
        bool latitudeIsZero = true;
        bool longitudeIsZero = true;
        const std::string_view latitude = field(m_columns.latitude);
        const std::string_view longitude = field(m_columns.longitude);
        if (!(latitude.empty() && longitude.empty())) {
            if (!readSignedDegrees(latitude, 90, record.Latitude, latitudeIsZero))
                return skip(lineNumber, WigleSkipReason::kBadLatitude);
            if (!readSignedDegrees(longitude, 180, record.Longitude, longitudeIsZero))
                return skip(lineNumber, WigleSkipReason::kBadLongitude);
        }
        if (latitudeIsZero && longitudeIsZero) {
            m_counts.leaveOut("row without a fix", "rows without a fix");
            return false;
        }

        ApDetails& details = record.details;
        // Every field a WiGLE row gives is set anew; the others stay unset.
        readText(m_fields[m_columns.ssid], details.networkName);
        readText(m_fields[m_columns.mac], details.mac);
        fillTokens(record);
        const AuthModeSecurity security = securityOfAuthMode(field(m_columns.authMode));
        details.security = security.security;
        details.adHoc = security.adHoc;
        details.channel = numberIn<int>(field(m_columns.channel));
        details.signalDbm = numberIn<int>(field(m_columns.rssi));
        readTime(field(m_columns.firstSeen), details.firstSeenUtc);
        details.altitudeMeters = numberIn<double>(field(m_columns.altitude));
        return true;
    }

private:
    bool skip(std::size_t lineNumber, const char* reason)
    {
        m_counts.skipped.push_back({lineNumber, reason});
        return false;
    }

    // A column's text less its quotes, empty for a column the log does not
    // have. For the columns other than SSID and MAC, which never hold a quote.
    std::string_view field(std::size_t column) const
    {
        if (column == kNoColumn)
            return {};
        const CsvField& found = m_fields[column];
        return found.quoted ? found.raw.substr(1, found.raw.size() - 2) : found.raw;
    }

    // A raw SSID with commas in it: the fields after it counted from the
    // right, everything between them and the fields before it is the SSID.
    bool joinRawSsid(std::string_view line)
    {
        const std::size_t ssid = m_columns.ssid;
        if (m_fields[ssid].quoted)
            return false;
        const std::size_t extra = m_fields.size() - m_columns.count;
        const std::string_view last = m_fields[ssid + extra].raw;
        const std::size_t begin = static_cast<std::size_t>(m_fields[ssid].raw.data() - line.data());
        const std::size_t end = static_cast<std::size_t>(last.data() + last.size() - line.data());
        m_fields[ssid].raw = line.substr(begin, end - begin);
        m_fields.erase(m_fields.begin() + static_cast<std::ptrdiff_t>(ssid + 1),
            m_fields.begin() + static_cast<std::ptrdiff_t>(ssid + 1 + extra));
        return true;
    }

    const Columns& m_columns;
    LogReadCounts& m_counts;
    std::vector<CsvField> m_fields;
};

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

} // namespace

LogReadCounts readWigleCsv(std::string_view text, const std::function<void(ApRecord&)>& takeRecord,
    const std::function<void(std::size_t bytesRead)>& progress)
{
    LogReadCounts counts;
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        text.remove_prefix(kUtf8ByteOrderMark.size());
    LineSplitter lines(text);
    std::size_t lineNumber = 0;
    std::string_view columnLine;
    while (!lines.atEnd() && columnLine.empty()) {
        const std::string_view line = lines.nextLine();
        ++lineNumber;
        if (!(lineNumber == 1 && line.substr(0, kPreHeaderStart.size()) == kPreHeaderStart))
            columnLine = line;
    }
    Columns columns;
    std::vector<CsvField> names;
    if (!splitCsvLine(columnLine, names) || !columns.read(names)) {
        counts.fail("not a WiGLE column line: MAC, SSID, CurrentLatitude and CurrentLongitude are needed", lineNumber);
        return counts;
    }

    RowReader rows(columns, counts);
    ApRecord record;
    while (!lines.atEnd()) {
        const std::string_view line = lines.nextLine();
        ++lineNumber;
        ++counts.lines;
        if (progress && counts.lines % kRowsBetweenProgress == 0)
            progress(lines.position());
        // Kept on purpose: logs appended to one another repeat the column line.
        if (isBlank(line) || line == columnLine)
            continue;
        if (rows.read(line, lineNumber, record)) {
            ++counts.records;
            takeRecord(record);
        }
    }
    if (progress)
        progress(lines.position());
    return counts;
}

} // namespace tarnivo
