/*
 * Reads exclude files into lookup sets and answers whether a network, a place, or a step between
 * two places is left out. addEntries splits the text into lines, and addEntry sorts each line by
 * its prefix into exact names, lowered name patterns, areas, or MAC prefixes kept in one set per
 * octet count. The queries only read those sets. excludesNetwork tries names, the no-map rule and
 * patterns before parsing a MAC at all, and the two place queries measure the distance to each
 * area in turn.
 */
#include "conversion/placement/ExcludeList.h"

#include "conversion/model/MacAddress.h"
#include "conversion/model/Sighting.h"
#include "conversion/model/TextEncoding.h"

#include <cctype>
#include <optional>

namespace tarnivo {

namespace {

constexpr std::string_view kNamePrefix = "ssid:";
constexpr std::string_view kNamePatternPrefix = "ssid~";
constexpr std::string_view kAreaPrefix = "area:";
constexpr std::size_t kFewestPrefixOctets = 3;
constexpr std::size_t kMacOctets = 6;

// Trims only spaces and tabs; a text that is all blanks gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
}

struct MacPrefix {
    std::uint64_t bits;
    std::size_t octets;
};

// "00:11:22" to "00:11:22:33:44:55", with ":" or "-" between the octets, or
// a whole address in any spelling MacAddress reads; nothing for any other
// text.
std::optional<MacPrefix> macPrefixOf(std::string_view text)
{
    if (const std::optional<MacAddress> address = MacAddress::parse(text))
        return MacPrefix {address->bits(), kMacOctets};
    // A prefix of n octets has 3n - 1 characters, so size + 1 must divide by 3: "00:11:22" has 8
    // characters and gives 3 octets.
    if (text.size() < 2 || (text.size() + 1) % 3 != 0)
        return std::nullopt;
    // The third character fixes the separator for the whole prefix; a two-character text has no
    // separator, and a text that mixes ':' and '-' fails at the first mismatch.
    const char separator = text.size() > 2 ? text[2] : ':';
    if (separator != ':' && separator != '-')
        return std::nullopt;
    MacPrefix prefix {0, (text.size() + 1) / 3};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 3 == 2) {
            if (text[i] != separator)
                return std::nullopt;
            continue;
        }
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const std::size_t digit = std::string_view("0123456789abcdef").find(c);
        if (digit == std::string_view::npos)
            return std::nullopt;
        // Each hex digit shifts in four bits, so "00:11:22" becomes 0x001122, right-aligned and
        // octets * 8 bits wide.
        prefix.bits = prefix.bits << 4 | digit;
    }
    return prefix;
}

std::optional<double> numberIn(std::string_view text, double lowest, double highest)
{
    const std::optional<double> value = degreesOf(trimmed(text));
    // Both bounds are inclusive, and text that degreesOf cannot read gives nothing.
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

std::string asciiLowered(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

std::vector<ExcludeProblem> ExcludeList::addEntries(std::string_view text)
{
    text = withoutByteOrderMark(text);
    std::vector<ExcludeProblem> problems;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Any CR or LF ends a line, and a CR directly followed by LF is taken as one break. CR LF
        // files therefore count lines as LF files do, and text that ends in a newline adds no
        // empty last line.
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        ++lineNumber;
        addEntry(line, problems, lineNumber);
        if (end == std::string_view::npos)
            break;
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return problems;
}

void ExcludeList::addEntry(std::string_view line, std::vector<ExcludeProblem>& problems, std::size_t lineNumber)
{
    const std::size_t begin = line.find_first_not_of(" \t");
    // Lines that are blank or start with "#" are passed over but still counted, so the reported
    // line numbers match the file.
    if (begin == std::string_view::npos || line[begin] == '#')
        return;
    line.remove_prefix(begin);
    // Names are matched before "#" comments are cut, so "ssid:Cafe #2" keeps "Cafe #2", trailing
    // spaces included.
    if (line.substr(0, kNamePrefix.size()) == kNamePrefix) {
        m_names.emplace(line.substr(kNamePrefix.size()));
        return;
    }
    // The reason chosen lists ssid~PATTERN only where the list takes patterns. In a list that
    // refuses them, an ssid~ line falls through to the MAC parse, fails it, and is reported with
    // this reason.
    const char* notAnEntry =
        m_namePatterns == NamePatterns::Taken ? ExcludeReason::kNotAPatternEntry : ExcludeReason::kNotAnEntry;
    // A pattern, like a name, keeps every character to the line's end.
    if (m_namePatterns == NamePatterns::Taken && line.substr(0, kNamePatternPrefix.size()) == kNamePatternPrefix) {
        const std::string_view pattern = line.substr(kNamePatternPrefix.size());
        // An empty pattern would name every network.
        if (pattern.empty())
            problems.push_back({lineNumber, notAnEntry});
        else
            m_namePatternsLowered.push_back(asciiLowered(pattern));
        return;
    }
    const std::string_view entry = trimmed(line.substr(0, line.find('#')));
    if (entry.substr(0, kAreaPrefix.size()) == kAreaPrefix) {
        const std::string_view numbers = entry.substr(kAreaPrefix.size());
        const std::size_t firstComma = numbers.find(',');
        // With no first comma the second search starts at the end, so it finds nothing and the
        // entry is refused.
        const std::size_t secondComma = numbers.find(',', firstComma == numbers.npos ? numbers.size() : firstComma + 1);
        std::optional<double> latitude, longitude, metres;
        if (secondComma != numbers.npos) {
            latitude = numberIn(numbers.substr(0, firstComma), -90, 90);
            longitude = numberIn(numbers.substr(firstComma + 1, secondComma - firstComma - 1), -180, 180);
            metres = numberIn(numbers.substr(secondComma + 1), 0, 1e9);
        }
        // A zero radius is refused, as is any number that is missing or out of range.
        if (!latitude || !longitude || !metres || *metres == 0) {
            problems.push_back({lineNumber, ExcludeReason::kBadArea});
            return;
        }
        m_areas.push_back({{*latitude, *longitude}, *metres});
        return;
    }
    const std::optional<MacPrefix> prefix = macPrefixOf(entry);
    // Texts of one or two octets parse but are refused here, since kFewestPrefixOctets requires
    // three.
    if (!prefix || prefix->octets < kFewestPrefixOctets || prefix->octets > kMacOctets) {
        problems.push_back({lineNumber, notAnEntry});
        return;
    }
    // The sets are indexed by octet count, 3 to 6, in the seven-slot array, so excludesNetwork can
    // look up each length on its own.
    m_macPrefixes[prefix->octets].insert(prefix->bits);
    m_hasMacEntries = true;
}

bool ExcludeList::isEmpty() const
{
    for (const auto& prefixes : m_macPrefixes) {
        if (!prefixes.empty())
            return false;
    }
    // The no-map rule alone makes the list non-empty, since it can still exclude networks.
    return m_names.empty() && m_namePatternsLowered.empty() && m_areas.empty() && !m_noMap;
}

bool ExcludeList::excludesNetwork(const ApDetails& details) const
{
    if (m_names.count(details.networkName) != 0)
        return true;
    if (m_noMap &&
        (endsWith(details.networkName, "_nomap") || details.networkName.find("_optout") != std::string::npos))
        return true;
    if (!m_namePatternsLowered.empty()) {
        const std::string name = asciiLowered(details.networkName);
        for (const std::string& pattern : m_namePatternsLowered) {
            if (name.find(pattern) != std::string::npos)
                return true;
        }
    }
    // The record's MAC is parsed only when some MAC entry exists; a MAC that cannot be parsed
    // matches no MAC entry, and names and patterns have already been tried by then.
    if (!m_hasMacEntries)
        return false;
    const std::optional<MacAddress> address = MacAddress::parse(details.mac);
    if (!address)
        return false;
    // Up to four set lookups, one per prefix length, each against the address cut to that many
    // bits.
    for (std::size_t octets = kFewestPrefixOctets; octets <= kMacOctets; ++octets) {
        if (m_macPrefixes[octets].count(address->prefix(static_cast<int>(octets * 8))) != 0)
            return true;
    }
    return false;
}

bool ExcludeList::excludesPlace(GeoPoint place) const
{
    for (const Area& area : m_areas) {
        // The boundary counts as inside: a place exactly area.metres from the centre is excluded.
        if (distanceMetres(area.centre, place) <= area.metres)
            return true;
    }
    return false;
}

bool ExcludeList::excludesStep(GeoPoint a, GeoPoint b) const
{
    for (const Area& area : m_areas) {
        if (distanceToSegmentMetres(area.centre, a, b) <= area.metres)
            return true;
    }
    return false;
}

} // namespace tarnivo
