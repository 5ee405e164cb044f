#include "conversion/readers/wigle/WigleCsvReader.h"

#include "conversion/model/LoggedTime.h"
#include "conversion/model/RecordFields.h"
#include "conversion/model/TextEncoding.h"
#include "conversion/readers/LineSplitter.h"
#include "conversion/readers/wigle/WigleAuthMode.h"
#include "conversion/readers/wigle/WigleRowType.h"

#include <string>
#include <vector>

namespace tarnivo {

namespace {

constexpr std::string_view kPreHeaderStart = "WigleWifi-";
constexpr std::size_t kRowsBetweenProgress = 4096;
constexpr std::size_t kMostBreaksInAName = 32;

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

// Whether a quoted field of the line is still open at its end: the row goes
// on over the next line, its line break part of the field.
bool endsInOpenQuote(std::string_view line)
{
    std::size_t start = 0;
    while (start <= line.size()) {
        if (start < line.size() && line[start] == '"') {
            std::size_t end = start + 1;
            while (true) {
                end = line.find('"', end);
                if (end == std::string_view::npos)
                    return true;
                if (end + 1 < line.size() && line[end + 1] == '"') {
                    end += 2;
                    continue;
                }
                break;
            }
            start = end + 1;
        }
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos)
            return false;
        start = comma + 1;
    }
    return false;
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
    std::size_t frequency = kNoColumn; // from 1.6: a cell tower's channel number
    std::size_t manufacturer = kNoColumn; // from 1.6: a Bluetooth device's MfgrId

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
            else if (name == "Frequency")
                frequency = i;
            else if (name == "MfgrId")
                manufacturer = i;
        }
        return mac != kNoColumn && ssid != kNoColumn && latitude != kNoColumn && longitude != kNoColumn;
    }
};

// Reads a number of minDigits to maxDigits digits at the start of text and
// the separator after it, when there should be one.
bool readTimePart(std::string_view& text, std::size_t minDigits, std::size_t maxDigits, char separator, int& value)
{
    std::size_t digits = 0;
    value = 0;
    while (digits < text.size() && digits < maxDigits && text[digits] >= '0' && text[digits] <= '9')
        value = value * 10 + (text[digits++] - '0');
    if (digits < minDigits)
        return false;
    text.remove_prefix(digits);
    if (separator == '\0')
        return text.empty();
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

// "2013-04-29 15:59:44", and as ESP32 Marauder writes it, "2025-6-7 2:36:2":
// "2013-04-29T15:59:44Z", into time. WiGLE logs times in UTC. False, with
// time empty, for any other text and for a time writeLoggedTime refuses.
bool readTime(std::string_view firstSeen, std::string& time)
{
    CivilTime parts;
    if (readTimePart(firstSeen, 4, 4, '-', parts.year) && readTimePart(firstSeen, 1, 2, '-', parts.month) &&
        readTimePart(firstSeen, 1, 2, ' ', parts.day) && readTimePart(firstSeen, 1, 2, ':', parts.hour) &&
        readTimePart(firstSeen, 1, 2, ':', parts.minute) && readTimePart(firstSeen, 1, 2, '\0', parts.second))
        return writeLoggedTime(parts, TimeZone::Utc, time);
    time.clear();
    return false;
}

class RowReader {
public:
    RowReader(LogReadCounts& counts, LayerSet layers)
        : m_counts(counts)
        , m_layers(layers)
    {
    }

    // The rows from here on are read with these columns, and their AuthMode
    // in the dialect of the writer that the section's pre-header names.
    void startSection(const Columns& columns, AuthModeDialect dialect)
    {
        m_columns = columns;
        m_dialect = dialect;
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

        const std::optional<Layer> layer =
            m_columns.type == kNoColumn ? Layer::Wifi : layerOfWigleType(field(m_columns.type));
        if (!layer || !m_layers.has(*layer))
            return leaveOutType(layer);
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
            m_counts.leaveOutWithoutFix("row without a fix", "rows without a fix");
            return false;
        }

        ApDetails& details = record.details;
        record.layer = *layer;
        // Every field a WiGLE row gives is set anew; the others stay unset.
        // A Bluetooth row's SSID is the device's name, a cell tower's its
        // operator; a cell tower's MAC is its cell key
        // ("310410_56967_4118917"), kept as text.
        readText(m_fields[m_columns.ssid], details.networkName);
        readText(m_fields[m_columns.mac], details.mac);
        fillTokens(record);
        readLayerFields(*layer, details);
        details.signalDbm = numberIn<int>(field(m_columns.rssi));
        const std::string_view firstSeen = field(m_columns.firstSeen);
        if (!readTime(firstSeen, details.firstSeen) && !firstSeen.empty())
            ++m_counts.timesNotRead;
        details.altitudeMeters = numberIn<double>(field(m_columns.altitude));
        return true;
    }

private:
    // What only one layer's rows give: a Wi-Fi network's security and
    // channel, a cell tower's network and channel number, a Bluetooth
    // device's manufacturer.
    void readLayerFields(Layer layer, ApDetails& details)
    {
        const AuthModeSecurity security =
            layer == Layer::Wifi ? securityOfAuthMode(field(m_columns.authMode), m_dialect) : AuthModeSecurity();
        details.security = security.security;
        details.adHoc = security.adHoc;
        details.channel = layer == Layer::Wifi ? numberIn<int>(field(m_columns.channel)) : std::nullopt;
        details.cellNetwork = layer == Layer::Cell ? field(m_columns.authMode) : std::string_view();
        details.cellChannelNumber =
            layer == Layer::Cell ? numberIn<int>(field(m_columns.frequency)) : std::optional<int>();
        details.bluetoothManufacturer = layer == Layer::Bluetooth ? field(m_columns.manufacturer) : std::string_view();
        details.lowEnergy = layer == Layer::Bluetooth && field(m_columns.type) == "BLE";
    }

    // Counts a row of a layer not asked for, or of none, by what it is.
    bool leaveOutType(std::optional<Layer> layer)
    {
        const std::string_view type = field(m_columns.type);
        if (layer) {
            const LeftOutLayer name = leftOutNameOf(*layer);
            m_counts.leaveOut(name.singular, name.plural);
        } else if (type.empty())
            m_counts.leaveOut("untyped row", "untyped rows");
        else {
            std::string text;
            readText(m_fields[m_columns.type], text);
            m_counts.leaveOut(text + " row", text + " rows");
        }
        return false;
    }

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

    Columns m_columns;
    AuthModeDialect m_dialect = AuthModeDialect::Standard;
    LogReadCounts& m_counts;
    LayerSet m_layers;
    std::vector<CsvField> m_fields;
};

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

bool isPreHeader(std::string_view line) { return line.substr(0, kPreHeaderStart.size()) == kPreHeaderStart; }

// ESP32 Marauder names itself in its pre-header's model, device and board.
AuthModeDialect dialectOf(std::string_view preHeader)
{
    return preHeader.find("Marauder") != std::string_view::npos ? AuthModeDialect::EspMarauder
                                                                : AuthModeDialect::Standard;
}

// The columns a column line names; false when it is none, or lacks one that
// every row needs. Rows are not column lines: no row names a column of
// latitudes.
bool readColumnLine(std::string_view line, std::vector<CsvField>& names, Columns& columns)
{
    if (line.find("Latitude") == std::string_view::npos || !splitCsvLine(line, names))
        return false;
    columns = Columns();
    return columns.read(names);
}

} // namespace

LogReadCounts readWigleCsv(std::string_view text, const std::function<void(ApRecord&)>& takeRecord,
    const std::function<void(std::size_t bytesRead)>& progress, LayerSet layers)
{
    LogReadCounts counts;
    text = withoutByteOrderMark(text);
    LineSplitter lines(text);
    std::size_t lineNumber = 0;
    std::vector<CsvField> names;
    Columns columns;
    RowReader rows(counts, layers);
    AuthModeDialect dialect = AuthModeDialect::Standard;
    // Logs joined with cat: each pre-header or column line starts a section
    // of its own columns, and a pre-header's column line comes right after it.
    bool columnLineDue = true;
    bool anySection = false;
    bool sectionReadable = false;
    ApRecord record;
    while (!lines.atEnd()) {
        const std::string_view line = lines.nextLine();
        ++lineNumber;
        if (sectionReadable) {
            ++counts.lines;
            if (progress && counts.lines % kRowsBetweenProgress == 0)
                progress(lines.position());
        }
        if (isBlank(line))
            continue;
        if (isPreHeader(line)) {
            dialect = dialectOf(line);
            columnLineDue = true;
            continue;
        }
        const bool columnLine = readColumnLine(line, names, columns);
        if (columnLine || columnLineDue) {
            if (!columnLine && !anySection) {
                counts.fail(WigleSkipReason::kNotAColumnLine, lineNumber);
                return counts;
            }
            if (!columnLine)
                counts.skipped.push_back({lineNumber, WigleSkipReason::kNotAColumnLine});
            anySection = true;
            sectionReadable = columnLine;
            columnLineDue = false;
            rows.startSection(columns, dialect);
            continue;
        }
        if (!sectionReadable) {
            counts.leaveOut("row under an unreadable column line", "rows under an unreadable column line");
            continue;
        }
        // A network name may hold a line break, quoted: the row then goes
        // on over the lines that close its quote, as many as a name of 32
        // bytes can break. A quote that no line closes is the row's alone.
        std::string_view row = line;
        const std::size_t rowLineNumber = lineNumber;
        if (endsInOpenQuote(row)) {
            LineSplitter rest = lines;
            std::size_t joined = 0;
            while (endsInOpenQuote(row) && !rest.atEnd() && joined < kMostBreaksInAName) {
                const std::string_view next = rest.nextLine();
                row = std::string_view(row.data(), static_cast<std::size_t>(next.data() + next.size() - row.data()));
                ++joined;
            }
            if (endsInOpenQuote(row)) {
                row = line;
            } else {
                lines = rest;
                lineNumber += joined;
                counts.lines += joined;
            }
        }
        if (rows.read(row, rowLineNumber, record)) {
            ++counts.records;
            takeRecord(record);
        }
    }
    if (!anySection)
        counts.fail(WigleSkipReason::kNotAColumnLine, lineNumber);
    if (progress)
        progress(lines.position());
    return counts;
}

} // namespace tarnivo
