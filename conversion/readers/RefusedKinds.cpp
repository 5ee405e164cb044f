/*
 * Recognizes files people mistake for logs and says what they seem to be. refusedKindOf tries a
 * fixed list of kinds in order. Each kind pairs a test on the first bytes (one also looks at the
 * file name) with the hint it returns. The first match wins, and no match gives an empty string.
 * seemingKindOf gives the wording for a file that is neither refused nor taken, from the text
 * shape of its first bytes.
 */
#include "conversion/readers/RefusedKinds.h"

#include "conversion/readers/TextShape.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tarnivo {

namespace {

using namespace std::string_view_literals;

// The sv literal keeps the trailing zero byte as part of the mark; built from a plain literal, the
// view would stop before it.
constexpr std::string_view kSqlite = "SQLite format 3\0"sv;
constexpr std::string_view kKismetEnding = ".kismet";

// substr clamps, so a text shorter than start just compares unequal.
bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool startsWithAny(std::string_view bytes, const std::vector<std::string_view>& marks)
{
    for (const std::string_view mark : marks) {
        if (startsWith(bytes, mark))
            return true;
    }
    return false;
}

// airodump-ng's own CSVs hold no position of a network: its -01.csv begins
// with a blank line and then its column line, its .kismet.csv with the
// column line of Kismet's old CSV.
bool isAirodumpCsv(std::string_view bytes)
{
    // Leading CR and LF bytes are skipped; a text of nothing but line ends gives npos, clamped to
    // the size so substr yields empty instead of throwing.
    const std::size_t start = std::min(bytes.find_first_not_of("\r\n"), bytes.size());
    return startsWithAny(
        bytes.substr(start), {"BSSID, First time seen, Last time seen,"sv, "Network;NetType;ESSID;BSSID;"sv});
}

struct RefusedKind {
    std::function<bool(std::string_view firstBytes, std::string_view fileName)> matches;
    std::function<std::string(std::string_view fileName)> hint;
};

const std::vector<RefusedKind>& refusedKinds()
{
    // Empty comes first, so no later test sees empty bytes; the first kind whose test matches
    // supplies the hint.
    static const std::vector<RefusedKind> kinds = {
        {[](std::string_view bytes, std::string_view) { return bytes.empty(); },
            [](std::string_view) { return std::string("empty"); }},
        // Kismet's own logs are SQLite databases too, and are read: what
        // reaches this is a database that lacks their mark.
        {[](std::string_view bytes, std::string_view) { return startsWith(bytes, kSqlite); },
            [](std::string_view fileName) {
                // Only the file name tells these two hints apart; the bytes match alike.
                return std::string(endsWith(fileName, kKismetEnding)
                        ? "an SQLite database without Kismet's tables, though named as a Kismet log"
                        : "an SQLite database of another program, not a scanner's log");
            }},
        {[](std::string_view bytes, std::string_view) { return isAirodumpCsv(bytes); },
            [](std::string_view) {
                return std::string("an airodump-ng CSV: convert the .kismet.netxml written beside it");
            }},
        {[](std::string_view bytes, std::string_view) {
             // Each mark is compared as raw bytes at the very start of the file.
             return startsWithAny(bytes,
                 {"\xD4\xC3\xB2\xA1"sv, "\xA1\xB2\xC3\xD4"sv, "\x4D\x3C\xB2\xA1"sv, "\xA1\xB2\x3C\x4D"sv,
                     "\x0A\x0D\x0D\x0A"sv});
         },
            [](std::string_view) { return std::string("a packet capture, not a log"); }},
        {[](std::string_view bytes, std::string_view) {
             // The last mark is two adjacent literals so the hex escape ends before the "7";
             // joined, they form one six-byte mark that includes a zero byte.
             return startsWithAny(bytes,
                 {"\x1F\x8B"sv, "PK\x03\x04"sv, "PK\x05\x06"sv, "PK\x07\x08"sv,
                     "\xFD"
                     "7zXZ\0"sv});
         },
            [](std::string_view) { return std::string("compressed: unpack it first"); }},
    };
    return kinds;
}

} // namespace

std::string refusedKindOf(std::string_view firstBytes, std::string_view fileName)
{
    for (const RefusedKind& kind : refusedKinds()) {
        if (kind.matches(firstBytes, fileName))
            return kind.hint(fileName);
    }
    return {};
}

std::string seemingKindOf(std::string_view firstBytes)
{
    // Empty can still reach here when textShapeOf finds nothing left after what it strips, and it
    // then shares plain text's wording.
    switch (textShapeOf(firstBytes)) {
    case TextShape::Xml:
        return "XML of another kind";
    case TextShape::Csv:
        return "a CSV without WiGLE's columns";
    case TextShape::Binary:
        return "binary data";
    case TextShape::Empty:
    case TextShape::Text:
        break;
    }
    return "text of no known layout";
}

} // namespace tarnivo
