/*
 * Checks a conversion's outputs against what they must hold, working only from the records a
 * summary export yields. recordsOfExport reads those records back through the summary reader.
 * readCountFaults and logCountFaults test a reader's counts against the text or the records taken.
 * mapPageFaults walks the map page line by line and hands each eight-line marker to checkMarker,
 * which decodes its literals with readLiteralText. earthDocumentFaults parses the KML with libxml2
 * and checks one Placemark per record in the same order. Each public check builds its own Faults,
 * stops adding after kMostFaults sentences and returns the list.
 */
#include "tests/checks/OutputInvariants.h"

#include "conversion/model/TextEncoding.h"
#include "conversion/readers/summary/SummaryExportFormat.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <tuple>

namespace tarnivo {

// The checks are written from what the outputs must be, not from the code
// that builds them: the only parts of the conversion used here are the
// reader (for the records to expect) and the decoding of the export.

namespace {

// Caps the sentences one check returns, so a broken output gives at most 20 faults rather than one
// per record; the record loops also stop once full() is true.
constexpr std::size_t kMostFaults = 20;

// Collects fault sentences in order and silently drops any past the cap.
class Faults {
public:
    void add(std::string fault)
    {
        if (m_list.size() < kMostFaults)
            m_list.push_back(std::move(fault));
    }
    bool full() const { return m_list.size() >= kMostFaults; }
    // Moves the list out, so a second call returns an empty vector; each check calls it once, at
    // its return.
    std::vector<std::string> list() { return std::move(m_list); }

private:
    std::vector<std::string> m_list;
};

// A short, printable quotation of a text for a fault's sentence.
std::string quoted(std::string_view text)
{
    // Keeps at most the first 80 bytes: printable ASCII passes as it is, and every other byte
    // becomes \xHH, so a line feed reads \x0A.
    std::string out = "\"";
    for (const char c : text.substr(0, 80)) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so every backslash in a quotation begins an escape and
        // cannot be mistaken for text.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    // The ellipsis after the closing quote shows the text was longer than 80 bytes.
    return out + (text.size() > 80 ? "\"..." : "\"");
}

// ---- UTF-8, decoded here on its own ---------------------------------------

// The code point at text[position], moving past it; -1 and one byte for
// anything that is not well-formed UTF-8.
long decodeUtf8(std::string_view text, std::size_t& position)
{
    // Past the end this gives 0, which fails the continuation test, so a sequence cut short by the
    // end of the text is rejected without reading beyond it.
    const auto byte = [&](std::size_t i) -> unsigned {
        return position + i < text.size() ? static_cast<unsigned char>(text[position + i]) : 0u;
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned long codePoint = 0;
    // The least code point each length may carry; anything below it is an overlong form, as C0 80,
    // which decodes to 0 and is refused.
    unsigned long smallest = 0;
    if (lead < 0x80) {
        length = 1;
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        // Each failure moves past one byte only, so decoding picks up again at the next byte and
        // every bad byte is counted on its own.
        ++position;
        return -1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            ++position;
            return -1;
        }
        // For E2 82 AC the lead gives 2, then (2<<6)|2 = 130, then (130<<6)|0x2C = 0x20AC.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Refuses overlong forms, values above U+10FFFF and UTF-16 surrogate halves written straight
    // into UTF-8.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++position;
        return -1;
    }
    position += length;
    return static_cast<long>(codePoint);
}

bool isUtf8(std::string_view text)
{
    // Valid only when every code point decodes; the empty text is valid.
    for (std::size_t position = 0; position < text.size();) {
        if (decodeUtf8(text, position) < 0)
            return false;
    }
    return true;
}

// Writes a code point of at most U+10FFFF in the shortest form; for U+00E9 it writes C3 A9, since
// 0xE9>>6 is 3 and 0xE9&0x3F is 0x29.
void putUtf8(std::string& out, unsigned long codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The text with every code point passed through keep(); a byte that is not
// UTF-8 counts as U+FFFD.
template <typename Keep> std::string mapCodePoints(std::string_view text, Keep keep)
{
    std::string out;
    for (std::size_t position = 0; position < text.size();) {
        const long codePoint = decodeUtf8(text, position);
        // keep() sees U+FFFD for each bad byte, so the result is always well-formed UTF-8 as long
        // as keep() returns valid code points.
        putUtf8(out, keep(codePoint < 0 ? 0xFFFDul : static_cast<unsigned long>(codePoint)));
    }
    return out;
}

// ---- the export's lines ----------------------------------------------------

std::vector<std::string_view> linesOf(std::string_view text)
{
    // CR, LF and CR LF each end a line, so "a\r\nb\rc" gives a, b and c; a final line end adds no
    // empty line, while "a\n\n" gives "a" and "".
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The last line is kept even when nothing ends it.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// ---- the map page ----------------------------------------------------------

bool isPlainNumber(std::string_view text)
{
    // What a script reads as the same decimal number: no leading zeros
    // (a legacy octal literal), no exponent, nothing but digits and one point.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    // "-0.5" passes; "01", "1.", ".5", "1e5" and a lone "-" fail, since either part that is
    // present must hold at least one digit.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!allDigits(whole) || (whole.size() > 1 && whole.front() == '0'))
        return false;
    return point == std::string_view::npos || allDigits(text.substr(point + 1));
}

bool isScriptName(std::string_view name)
{
    // Words a marker's variable cannot take, and globals it must not shadow.
    static const std::set<std::string_view> kReserved = {"await", "break", "case", "catch", "class", "const",
        "continue", "debugger", "default", "delete", "do", "else", "enum", "export", "extends", "false", "finally",
        "for", "function", "if", "implements", "import", "in", "instanceof", "interface", "let", "new", "null",
        "package", "private", "protected", "public", "return", "static", "super", "switch", "this", "throw", "true",
        "try", "typeof", "var", "void", "while", "with", "yield", "arguments", "eval", "undefined", "NaN", "Infinity"};
    const auto isStart = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    };
    // ASCII only: a letter, "_" or "$" first, then digits too.
    if (name.empty() || !isStart(name.front()) || kReserved.count(name) != 0)
        return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return isStart(c) || (c >= '0' && c <= '9'); });
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a character that is no hex digit.
    return -1;
}

// Reads one text of a marker's string literal back to what the info window
// shows, in UTF-8. It may hold printable ASCII other than quotes and markup;
// "\\" and "\uXXXX" escapes, surrogates only in pairs; "&" only in the five
// entities. Returns false, with the reason, for anything else.
bool readLiteralText(std::string_view literal, std::string& shown, std::string& reason)
{
    // The script level: escapes to UTF-16 units to code points.
    std::string value;
    // Works at two levels: first the script escapes to code points, then the HTML entities to the
    // shown text.
    for (std::size_t i = 0; i < literal.size(); ++i) {
        const char c = literal[i];
        // Refuses any byte outside printable ASCII, whichever signedness char has, and both quote
        // characters, which would end or break the literal.
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\'') {
            reason = "a raw character " + quoted(std::string(1, c)) + " in the literal";
            return false;
        }
        if (c != '\\') {
            value += c;
            continue;
        }
        // An escaped backslash stands for one backslash.
        if (i + 1 < literal.size() && literal[i + 1] == '\\') {
            value += '\\';
            ++i;
            continue;
        }
        const auto unitAt = [&](std::size_t at) -> long {
            if (at + 6 > literal.size() || literal[at] != '\\' || literal[at + 1] != 'u')
                return -1;
            long unit = 0;
            for (std::size_t k = at + 2; k < at + 6; ++k) {
                const int digit = hexValue(literal[k]);
                if (digit < 0)
                    return -1;
                unit = unit * 16 + digit;
            }
            return unit;
        };
        const long unit = unitAt(i);
        if (unit < 0) {
            reason = "an escape other than \\\\ and \\uXXXX: " + quoted(literal.substr(i, 6));
            return false;
        }
        // Leaves i on the last hex digit; the loop's increment then moves past the escape.
        i += 5;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            reason = "a low surrogate without its high one";
            return false;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const long low = unitAt(i + 1);
            if (low < 0xDC00 || low > 0xDFFF) {
                reason = "a high surrogate without its low one";
                return false;
            }
            putUtf8(value,
                0x10000 + ((static_cast<unsigned long>(unit) - 0xD800) << 10) +
                    (static_cast<unsigned long>(low) - 0xDC00));
            // Skips the second escape, six characters long.
            i += 6;
            continue;
        }
        if (unit >= 0x20 && unit < 0x7F && unit != '\\') {
            reason =
                "printable ASCII written as an escape, which could hide markup: " + quoted(literal.substr(i - 5, 6));
            return false;
        }
        putUtf8(value, static_cast<unsigned long>(unit));
    }

    // The HTML level: the shown text holds no markup, only entities.
    static const std::array<std::pair<std::string_view, char>, 5> kEntities = {
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}}};
    // A raw "<" passes the script level but is refused here, since the value is what the page's
    // markup receives.
    shown.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '<' || c == '>' || c == '"' || c == '\'') {
            reason = "markup character " + quoted(std::string(1, c)) + " in the shown text";
            return false;
        }
        if (c != '&') {
            shown += c;
            continue;
        }
        // Matches an entity by its text at i, and each is decoded once, so "&amp;lt;" shows as
        // "&lt;".
        const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
            [&](const auto& known) { return value.compare(i, known.first.size(), known.first) == 0; });
        if (entity == kEntities.end()) {
            reason = "an \"&\" that begins no known entity";
            return false;
        }
        shown += entity->second;
        // Moves i to the entity's last character, so the loop resumes after it.
        i += entity->first.size() - 1;
    }
    return true;
}

// What the page must show of a record's text: colons as "-".
std::string shownOnPage(std::string_view text)
{
    // The page must show a record's text with each colon as "-", so an SSID "a:b" must read back
    // as "a-b", and bad bytes as U+FFFD.
    return mapCodePoints(text, [](unsigned long c) { return c == ':' ? static_cast<unsigned long>('-') : c; });
}

bool consume(std::string_view& text, std::string_view prefix)
{
    // Removes the prefix only on a match, leaving the text as it was otherwise.
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void checkMarker(const std::vector<std::string_view>& lines, const ApRecord& record, std::size_t number,
    std::set<std::string>& declared, Faults& faults)
{
    const std::string which = "marker " + std::to_string(number) + ": ";
    if (lines[0] != "//click on marker to show pop up text/html.")
        return faults.add(which + "first line is " + quoted(lines[0]));

    std::string_view line = lines[1];
    const std::string_view kCreate = " = new GMarker(new GPoint(";
    // Looks for the marker's creation only after "var ", so a line without it fails too.
    const std::size_t nameEnd = consume(line, "var ") ? line.find(kCreate) : std::string_view::npos;
    if (nameEnd == std::string_view::npos)
        return faults.add(which + "declaration is " + quoted(lines[1]));
    const std::string name(line.substr(0, nameEnd));
    line.remove_prefix(nameEnd + kCreate.size());
    // Compared as text, longitude first, exactly as the record holds both.
    const std::string expectedPoint = record.Longitude + "," + record.Latitude + "),icon);";
    if (line != expectedPoint)
        faults.add(which + "position is " + quoted(line) + ", not " + quoted(expectedPoint));
    // The record's own strings are checked, since they go into the script as they stand.
    if (!isPlainNumber(record.Longitude) || !isPlainNumber(record.Latitude))
        faults.add(which + "coordinates " + quoted(record.Latitude) + ", " + quoted(record.Longitude) +
            " are no plain decimal numbers");
    if (!isScriptName(name))
        faults.add(which + "name " + quoted(name) + " is not a valid script name");
    // Both the marker and its Descr name are declared, so marker "a" followed by a marker named
    // "aDescr" is reported.
    for (const std::string& variable : {name, name + "Descr"}) {
        if (!declared.insert(variable).second)
            faults.add(which + "name " + quoted(variable) + " is declared twice on the page");
    }

    // Indexes count from 0; fault sentences number lines from 1.
    const std::array<std::pair<std::size_t, std::string>, 4> fixedLines = {
        {{2, "map.addOverlay(" + name + ");"}, {4, "GEvent.addListener(" + name + ", \"click\", function(){"},
            {5, name + ".openInfoWindowHtml(" + name + "Descr);"}, {6, "});"}}};
    for (const auto& [index, expected] : fixedLines) {
        if (lines[index] != expected)
            faults.add(which + "line " + std::to_string(index + 1) + " is " + quoted(lines[index]));
    }

    std::string_view text = lines[3];
    // The window text must be the one literal between "var NAMEDescr =\"" and "\";".
    if (!consume(text, "var " + name + "Descr =\"") || !(text.size() >= 2 && text.substr(text.size() - 2) == "\";"))
        return faults.add(which + "window text line is " + quoted(lines[3]));
    text.remove_suffix(2);
    // The hemisphere follows a leading minus: "-12.5" gives "S ", "12.5" gives "N ".
    const auto hemisphere = [](const std::string& value, const char* positive, const char* negative) {
        return std::string(!value.empty() && value.front() == '-' ? negative : positive);
    };
    // Latitude "-12.5" and longitude "30" give "<BR>GPS- S -12.5, E 30" as the text's required
    // end.
    const std::string position = "<BR>GPS- " + hemisphere(record.Latitude, "N ", "S ") + record.Latitude + ", " +
        hemisphere(record.Longitude, "E ", "W ") + record.Longitude;
    const std::string_view kMacLabel = "<BR><BR>APMacID ";
    // A valid SSID literal holds no raw "<", so the first "<" must begin the MAC label, which must
    // end before the position.
    const std::size_t labelAt = text.find('<');
    if (text.size() < position.size() || text.substr(text.size() - position.size()) != position ||
        labelAt == std::string_view::npos || text.compare(labelAt, kMacLabel.size(), kMacLabel) != 0 ||
        labelAt + kMacLabel.size() > text.size() - position.size())
        return faults.add(which + "window text is " + quoted(text));
    const std::string_view ssidText = text.substr(0, labelAt);
    const std::string_view macText =
        text.substr(labelAt + kMacLabel.size(), text.size() - position.size() - labelAt - kMacLabel.size());

    // Each part must decode cleanly and read back as the record's text shown on the page.
    for (const auto& [literal, value, what] :
        {std::tuple {ssidText, record.Ssid, "SSID"}, std::tuple {macText, record.MacText, "MAC"}}) {
        std::string shown;
        std::string reason;
        if (!readLiteralText(literal, shown, reason))
            faults.add(which + what + " text " + quoted(literal) + " holds " + reason);
        else if (shown != shownOnPage(value))
            faults.add(which + what + " reads back as " + quoted(shown) + ", not " + quoted(shownOnPage(value)));
    }
}

// ---- the Earth document ----------------------------------------------------

struct DocumentFree {
    // Deleter so the parsed document is freed on every return.
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

bool isNamed(const xmlNode* node, const char* name)
{
    // Tolerates null and compares the local name only; the namespace is checked for the root
    // alone.
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

std::vector<const xmlNode*> elementChildren(const xmlNode* node)
{
    std::vector<const xmlNode*> children;
    // Text and other non-element nodes are skipped, so whitespace between elements does not count.
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    }
    return children;
}

std::string contentOf(const xmlNode* node)
{
    // Joins the text of the node and its descendants; a null result reads as empty and is freed
    // either way.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// Element children, by name, in this order and no others.
bool hasChildren(const xmlNode* node, std::initializer_list<const char*> names)
{
    // Needs exactly these elements in this order; any element more, less or swapped fails.
    const std::vector<const xmlNode*> children = elementChildren(node);
    if (children.size() != names.size())
        return false;
    std::size_t i = 0;
    for (const char* name : names) {
        if (!isNamed(children[i++], name))
            return false;
    }
    return true;
}

// Nodes other than elements and text: comments, CDATA, processing
// instructions, entity references. None belongs in the document.
std::size_t foreignNodes(const xmlNode* node)
{
    std::size_t count = 0;
    for (const xmlNode* child = node->children; child; child = child->next) {
        // Every node type other than element and text counts, in any depth; walked from the
        // document, top-level nodes outside the root count too.
        if (child->type != XML_ELEMENT_NODE && child->type != XML_TEXT_NODE)
            ++count;
        count += foreignNodes(child);
    }
    return count;
}

// What XML can carry of a record's text: U+FFFD for what it cannot.
std::string asXmlCharacters(std::string_view text)
{
    return mapCodePoints(text, [](unsigned long c) {
        // The characters XML 1.0 allows; others become U+FFFD, as bad bytes already have.
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
            (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
        return allowed ? c : 0xFFFDul;
    });
}

void checkPlacemark(const xmlNode* placemark, const ApRecord& record, std::size_t number, Faults& faults)
{
    const std::string which = "placemark " + std::to_string(number) + ": ";
    // The styleUrl's content is not checked, only its place.
    if (!hasChildren(placemark, {"name", "LookAt", "styleUrl", "Point"}))
        return faults.add(which + "does not hold exactly name, LookAt, styleUrl and Point");
    const std::vector<const xmlNode*> parts = elementChildren(placemark);
    // SSID "Home" and MAC "00:11" give "SSID:Home| MAC: 00:11"; colons stay here, unlike on the
    // page.
    const std::string expectedName =
        "SSID:" + asXmlCharacters(record.Ssid) + "| MAC: " + asXmlCharacters(record.MacText);
    if (contentOf(parts[0]) != expectedName)
        faults.add(which + "name reads " + quoted(contentOf(parts[0])) + ", not " + quoted(expectedName));
    if (!hasChildren(parts[1], {"longitude", "latitude", "range", "tilt", "heading"}))
        return faults.add(which + "LookAt does not hold exactly its five elements");
    const std::vector<const xmlNode*> look = elementChildren(parts[1]);
    // Only longitude and latitude are compared, as text; range, tilt and heading need only be
    // present.
    if (contentOf(look[0]) != record.Longitude || contentOf(look[1]) != record.Latitude)
        faults.add(which + "looks at " + quoted(contentOf(look[1])) + ", " + quoted(contentOf(look[0])));
    if (!hasChildren(parts[3], {"coordinates"}))
        return faults.add(which + "Point does not hold exactly its coordinates");
    const std::string coordinates = contentOf(elementChildren(parts[3])[0]);
    // The point adds altitude 0 after the record's own coordinate strings.
    if (coordinates != record.Longitude + "," + record.Latitude + ",0")
        faults.add(which + "coordinates are " + quoted(coordinates));
}

} // namespace

std::vector<ApRecord> recordsOfExport(std::string_view bytes)
{
    std::vector<ApRecord> records;
    // Only records are collected, in the order the reader yields them.
    const ReadTargets targets {[&](ApRecord& record) { records.push_back(record); }, {}, {}};
    // The reader is opened with the export's size and fed all of it at once, then finished so a
    // last record is delivered.
    const std::unique_ptr<LogStream> read = summaryExportFormat().open(targets, bytes.size());
    read->feedWhole(std::string(bytes));
    read->finish();
    return records;
}

std::vector<std::string> readCountFaults(std::string_view bytes, const LogReadCounts& counts)
{
    Faults faults;
    // Lines are counted on the text decoded as the reader decodes it, not on the raw bytes.
    const std::string text = exportTextAsUtf8(std::string(bytes));
    const std::vector<std::string_view> lines = linesOf(text);
    if (counts.lines != lines.size())
        faults.add("counted " + std::to_string(counts.lines) + " lines of " + std::to_string(lines.size()));
    // Every line is a header line, a record or a skipped line, with none counted twice.
    if (counts.records + counts.headerLines + counts.skipped.size() != counts.lines)
        faults.add("records " + std::to_string(counts.records) + " + header " + std::to_string(counts.headerLines) +
            " + skipped " + std::to_string(counts.skipped.size()) + " is not the " + std::to_string(counts.lines) +
            " lines");
    if (const std::size_t taken = recordsOfExport(bytes).size(); taken != counts.records)
        faults.add("counted " + std::to_string(counts.records) + " records of " + std::to_string(taken) + " taken");
    // Spaces and tabs before a line's first character do not count, and
    // hemisphere letters are read in either case.
    const auto withoutBlanks = [](std::string_view line) {
        // With no character left but blanks, the whole line is removed.
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
        return line;
    };
    std::size_t beginningWithLatitude = 0;
    for (const std::string_view line : lines) {
        const std::string_view start = withoutBlanks(line);
        // A record line begins with a hemisphere letter and a space; the non-NUL test is needed
        // since strchr also finds the terminator.
        beginningWithLatitude +=
            start.size() >= 2 && std::strchr("NSns", start[0]) && start[0] != '\0' && start[1] == ' ';
    }
    if (counts.records > beginningWithLatitude)
        faults.add("more records than lines beginning with a latitude");

    // A skipped line must give one of these reasons, compared by content; a null reason fails too.
    static const std::set<std::string_view> kReasons = {SkipReason::kNotARecord, SkipReason::kTooFewFields,
        SkipReason::kBadLatitude, SkipReason::kBadLongitude, SkipReason::kNoFix, SkipReason::kBadSsid,
        SkipReason::kBadMac};
    std::size_t previous = 0;
    for (const SkippedLine& skipped : counts.skipped) {
        // Line numbers count from 1 and rise strictly; at the first one out of order or range the
        // loop stops, since it could not index a line.
        if (skipped.lineNumber <= previous || skipped.lineNumber > lines.size()) {
            faults.add("skipped line " + std::to_string(skipped.lineNumber) + " is out of order or out of range");
            break;
        }
        previous = skipped.lineNumber;
        if (!skipped.reason || kReasons.count(skipped.reason) == 0)
            faults.add("skipped line " + std::to_string(skipped.lineNumber) + " has no known reason");
        const std::string_view line = withoutBlanks(lines[skipped.lineNumber - 1]);
        if (line.empty() || line.front() == '#')
            faults.add("skipped line " + std::to_string(skipped.lineNumber) + " is blank or a comment");
    }
    return faults.list();
}

// For counts kept without the text: records must match those taken, and skipped numbers may repeat
// but not fall or be 0.
std::vector<std::string> logCountFaults(const LogReadCounts& counts, std::size_t taken)
{
    Faults faults;
    if (counts.records != taken)
        faults.add("counted " + std::to_string(counts.records) + " records of " + std::to_string(taken));
    std::size_t previous = 0;
    for (const SkippedLine& line : counts.skipped) {
        if (line.lineNumber < previous || line.lineNumber == 0)
            faults.add("skipped line " + std::to_string(line.lineNumber) + " out of order");
        previous = line.lineNumber;
    }
    for (const LeftOutCount& kind : counts.leftOut) {
        // Each kind left out needs a count above zero and both its names.
        if (kind.count == 0 || kind.singular.empty() || kind.plural.empty())
            faults.add("left-out kind \"" + kind.singular + "\" is empty");
    }
    return faults.list();
}

std::vector<std::string> mapPageFaults(
    std::string_view page, std::string_view pageHead, const std::vector<ApRecord>& records)
{
    Faults faults;
    // The page must be pure ASCII; the first other byte is named by its offset.
    const auto nonAscii = std::find_if(page.begin(), page.end(), [](char c) { return (c & 0x80) != 0; });
    if (nonAscii != page.end())
        faults.add("byte " + std::to_string(nonAscii - page.begin()) + " is not ASCII");
    std::string_view rest = page;
    // The head is given by the caller and must be followed at once by CR LF.
    if (!consume(rest, pageHead) || !consume(rest, "\r\n"))
        return faults.add("the page does not begin with its head and a line end"), faults.list();

    std::vector<std::string_view> lines;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        if (end == std::string_view::npos)
            return faults.add("the page does not end with CR LF"), faults.list();
        lines.push_back(rest.substr(0, end));
        // A lone CR or LF inside a line is a fault, though splitting goes on.
        if (lines.back().find_first_of("\r\n") != std::string_view::npos)
            faults.add("a line break other than CR LF in " + quoted(lines.back()));
        rest.remove_prefix(end + 2);
    }

    // The centring script and an empty line, 8 lines per marker, an empty
    // line and the foot.
    const std::size_t expectedLines = 3 + 8 * records.size() + 4;
    if (lines.size() != expectedLines)
        return faults.add(std::to_string(lines.size()) + " lines after the head, not the " +
                   std::to_string(expectedLines) + " of " + std::to_string(records.size()) + " markers"),
               faults.list();

    const std::string centre =
        records.empty() ? std::string("-ww.www, nn.nnn") : records[0].Longitude + ", " + records[0].Latitude;
    const std::array<std::string, 3> zoomLines = {
        "//Set the maps center view and zoom level: EX: Long 38.95940879245423, Lat -98.26171875",
        "    map.centerAndZoom(new GPoint(" + centre + "), 3);", ""};
    for (std::size_t i = 0; i < zoomLines.size(); ++i) {
        if (lines[i] != zoomLines[i])
            faults.add("centring line " + std::to_string(i + 1) + " is " + quoted(lines[i]));
    }

    // Names the page declares itself, so no marker may take them.
    std::set<std::string> declared = {"map", "icon", "FixCrash", "switchMenu"};
    for (std::size_t i = 0; i < records.size() && !faults.full(); ++i) {
        const std::vector<std::string_view> marker(lines.begin() + 3 + 8 * i, lines.begin() + 11 + 8 * i);
        checkMarker(marker, records[i], i + 1, declared, faults);
        if (!marker[7].empty())
            faults.add("marker " + std::to_string(i + 1) + " is not followed by an empty line");
    }

    const std::array<std::string_view, 4> footLines = {"", "//]]>", "</script>", "</body></html>"};
    for (std::size_t i = 0; i < footLines.size(); ++i) {
        // The foot is always the last four lines, whatever came before.
        if (lines[lines.size() - 4 + i] != footLines[i])
            faults.add("foot line " + std::to_string(i + 1) + " is " + quoted(lines[lines.size() - 4 + i]));
    }
    return faults.list();
}

std::vector<std::string> earthDocumentFaults(std::string_view document, const std::vector<ApRecord>& records)
{
    Faults faults;
    // Checked with the decoder above, apart from libxml's own reading.
    if (!isUtf8(document))
        faults.add("the document is not valid UTF-8");

    // Clears the last error so a message reported below comes from this parse.
    xmlResetLastError();
    const std::unique_ptr<xmlDoc, DocumentFree> parsed(xmlReadMemory(document.data(), static_cast<int>(document.size()),
        "GoogleEarth.kml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
    if (!parsed) {
        const xmlError* error = xmlGetLastError();
        return faults.add(std::string("not well-formed XML: ") + (error && error->message ? error->message : "?")),
               faults.list();
    }
    // The declaration must name exactly "UTF-8", in that case.
    if (!parsed->encoding || std::strcmp(reinterpret_cast<const char*>(parsed->encoding), "UTF-8") != 0)
        faults.add("the document does not declare UTF-8");
    const xmlNode* root = xmlDocGetRootElement(parsed.get());
    // The root must be kml in the KML 2.0 namespace; without it nothing further is checked.
    if (!isNamed(root, "kml") || !root->ns ||
        std::strcmp(reinterpret_cast<const char*>(root->ns->href), "http://earth.google.com/kml/2.0") != 0)
        return faults.add("the root is not KML 2.0's kml element"), faults.list();
    // The document is walked as a node, so a comment before or after the root counts too.
    if (const std::size_t foreign = foreignNodes(reinterpret_cast<const xmlNode*>(parsed.get())); foreign != 0)
        faults.add(std::to_string(foreign) + " comments, CDATA sections, instructions or entity references");
    if (!hasChildren(root, {"Folder"}))
        return faults.add("kml does not hold exactly one Folder"), faults.list();

    // The folder's elements must be name, open, then one Placemark per record.
    const std::vector<const xmlNode*> folder = elementChildren(elementChildren(root)[0]);
    if (folder.size() != 2 + records.size())
        return faults.add("the folder holds " + std::to_string(folder.size()) + " elements, not name, open and " +
                   std::to_string(records.size()) + " placemarks"),
               faults.list();
    if (!isNamed(folder[0], "name") || contentOf(folder[0]) != "Net Stumbler WIFI Spots" ||
        !isNamed(folder[1], "open") || contentOf(folder[1]) != "1")
        faults.add("the folder's name and open are not as fixed");
    // The i-th Placemark is checked against the i-th record, until the cap is reached.
    for (std::size_t i = 0; i < records.size() && !faults.full(); ++i) {
        if (!isNamed(folder[2 + i], "Placemark"))
            faults.add("folder element " + std::to_string(3 + i) + " is not a Placemark");
        else
            checkPlacemark(folder[2 + i], records[i], i + 1, faults);
    }
    return faults.list();
}

} // namespace tarnivo
