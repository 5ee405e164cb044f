#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/GeoPoint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tarnivo {

/* What a user wants left out of every map: their own devices, their home
 * area, networks whose owners asked not to be mapped.
 *
 * An exclude file holds one entry per line; blank lines and lines whose
 * first character other than a space or tab is "#" are passed over:
 *
 *   00:11:22:33:44:55            a MAC, in any spelling MacAddress.h reads
 *                                (00-11-22-33-44-55, 0011.2233.4455 ...)
 *   00:11:22                     a MAC prefix of 3, 4 or 5 octets
 *   ssid:Home Network            a network name, exactly, to the line's end
 *   ssid~cam                     a network name holding "cam" in any case
 *                                (ASCII letters), where a list takes patterns
 *   area:-33.8617,151.2108,250   a circle: latitude, longitude, metres
 *
 * Spaces and tabs around an entry are passed over, and after a MAC, a
 * prefix or an area a "#" starts a comment. A record's MAC matches in any
 * spelling too, as merging compares them. A network name keeps every
 * character after "ssid:", "#" and spaces included. A UTF-8 byte order mark
 * may come first; lines end with CR LF, LF or CR.
 */

struct ExcludeProblem {
    std::size_t lineNumber; // from 1
    const char* reason;
};

namespace ExcludeReason {
inline constexpr const char* kNotAnEntry = "not a MAC, a MAC prefix of 3 to 5 octets, ssid:NAME or area:LAT,LON,METRES";
inline constexpr const char* kNotAPatternEntry =
    "not a MAC, a MAC prefix of 3 to 5 octets, ssid:NAME, ssid~PATTERN or area:LAT,LON,METRES";
inline constexpr const char* kBadArea =
    "area is not area:LAT,LON,METRES with LAT from -90 to 90, LON from -180 to 180 and METRES above 0";
} // namespace ExcludeReason

// Whether a list takes ssid~PATTERN entries. Exclude files do not: there a
// pattern would leave out more than a user meant, unseen.
enum class NamePatterns { Refused, Taken };

class ExcludeList {
public:
    ExcludeList() = default;
    explicit ExcludeList(NamePatterns namePatterns)
        : m_namePatterns(namePatterns)
    {
    }

    // Adds the entries of an exclude file; returns the lines that are not
    // entries, which add nothing.
    std::vector<ExcludeProblem> addEntries(std::string_view text);
    // Leaves out networks whose name ends in "_nomap" or holds "_optout",
    // as their owners ask of those who map networks.
    void leaveOutNoMapNetworks() { m_noMap = true; }

    bool isEmpty() const;
    // Whether the network is left out by its MAC, its name or a pattern.
    bool excludesNetwork(const ApDetails& details) const;
    // Whether the place lies within an excluded area.
    bool excludesPlace(GeoPoint place) const;
    // Whether the straight line from a to b passes within an excluded area.
    bool excludesStep(GeoPoint a, GeoPoint b) const;

private:
    struct Area {
        GeoPoint centre;
        double metres;
    };

    void addEntry(std::string_view line, std::vector<ExcludeProblem>& problems, std::size_t lineNumber);

    // MACs and prefixes as numbers (MacAddress::prefix), by their octets.
    std::unordered_set<std::uint64_t> m_macPrefixes[7];
    // Whether any entry is a MAC or a prefix: without one, no MAC is read.
    bool m_hasMacEntries = false;
    std::unordered_set<std::string> m_names;
    std::vector<std::string> m_namePatternsLowered; // ssid~ entries, in ASCII lower case
    NamePatterns m_namePatterns = NamePatterns::Refused;
    std::vector<Area> m_areas;
    bool m_noMap = false;
};

} // namespace tarnivo
