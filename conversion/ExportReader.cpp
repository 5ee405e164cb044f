#include "ExportReader.h"

#include "ExportDetails.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::string_view kHiddenNetwork = "nullid";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when text is decimal degrees no larger than limit: digits, optionally
// followed by "." and more digits. Compared digit by digit, without reading
// a floating-point number, so that no locale and no rounding is involved.
bool isDegrees(std::string_view text, unsigned limit, bool& isZero)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()))
        return false;
    unsigned wholeValue = 0;
    for (const char c : whole) {
        if (!isDigit(c))
            return false;
        wholeValue = wholeValue * 10 + static_cast<unsigned>(c - '0');
        if (wholeValue > limit)
            return false;
    }
    bool fractionIsZero = true;
    for (const char c : fraction) {
        if (!isDigit(c))
            return false;
        fractionIsZero = fractionIsZero && c == '0';
    }
    isZero = wholeValue == 0 && fractionIsZero;
    return wholeValue < limit || fractionIsZero;
}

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
    if (!isDegrees(degrees, limit, isZero))
        return false;
    // "047.5" is 47.5, but the page's script would read a number with a
    // leading zero as octal or not at all: at most one zero before the point.
    while (degrees.size() > 1 && degrees[0] == '0' && isDigit(degrees[1]))
        degrees.remove_prefix(1);
    value.clear();
    if (letter == negative)
        value += '-';
    value += degrees;
    return true;
}

// "( name )" -> "name"; false when the field is not parenthesised.
bool readParenthesised(std::string_view field, std::string_view& inner)
{
    if (field.size() < 2 || field.front() != '(' || field.back() != ')')
        return false;
    inner = field.substr(1, field.size() - 2);
    if (!inner.empty() && inner.front() == ' ')
        inner.remove_prefix(1);
    if (!inner.empty() && inner.back() == ' ')
        inner.remove_suffix(1);
    return true;
}

void makeSsidToken(std::string_view name, std::string& token)
{
    token.clear();
    if (name.empty()) {
        token = kHiddenNetwork;
        return;
    }
    for (const char c : name) {
        if (c != ' ' && c != '-')
            token += c;
    }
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
    std::string_view ssid;
    if (!readParenthesised(fields[2], ssid))
        return SkipReason::kBadSsid;
    std::string_view mac;
    if (!readParenthesised(fields[4], mac))
        return SkipReason::kBadMac;
    makeSsidToken(ssid, record.Ssid);
    record.MacText.assign(mac.empty() ? kHiddenNetwork : mac);
    record.MacText += ' ';
    return nullptr;
}

// Walks the lines of a text; lines end with CR LF, LF or CR.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text)
        : m_text(text)
        , m_nextLineFeed(find('\n'))
        , m_nextCarriageReturn(find('\r'))
    {
    }

    bool atEnd() const { return m_position == m_text.size(); }
    std::size_t position() const { return m_position; }

    // The next line, without its line end.
    std::string_view nextLine()
    {
        // The next CR and the next LF are each searched once and kept until
        // passed, so a text with only one kind of line end is still read in
        // one sweep.
        if (m_nextLineFeed < m_position)
            m_nextLineFeed = find('\n');
        if (m_nextCarriageReturn < m_position)
            m_nextCarriageReturn = find('\r');
        const std::size_t start = m_position;
        const std::size_t end = std::min(m_nextLineFeed, m_nextCarriageReturn);
        m_position = end;
        if (end < m_text.size()) {
            m_position = end + 1;
            // A CR and the LF right after it end one line. (m_nextLineFeed
            // is the text's size when there is no LF: no test against it.)
            if (m_text[end] == '\r' && m_position < m_text.size() && m_text[m_position] == '\n')
                ++m_position;
        }
        return m_text.substr(start, end - start);
    }

private:
    std::size_t find(char c) const
    {
        const void* found = std::memchr(m_text.data() + m_position, c, m_text.size() - m_position);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data()) : m_text.size();
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    std::size_t m_nextLineFeed;
    std::size_t m_nextCarriageReturn;
};

} // namespace

ExportReadCounts readExport(std::string_view text, const std::function<void(ApRecord&)>& takeRecord,
    const std::function<void(std::size_t bytesRead)>& progress)
{
    // Often enough for a progress bar, seldom enough to cost nothing.
    constexpr std::size_t kLinesPerProgress = 4096;
    ExportReadCounts counts;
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
        detailsReader.readRecordLine(line, record.details);
        ++counts.records;
        takeRecord(record);
    }
    if (progress)
        progress(text.size());
    return counts;
}
