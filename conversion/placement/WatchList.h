#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/GeoPoint.h"
#include "conversion/placement/ExcludeList.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarnivo {

// What a user wants spotted wherever it shows up: cameras, trackers, their
// own devices. The reverse of an exclude list, written in its syntax
// (ExcludeList.h), with ssid~PATTERN beside ssid:NAME for a name that holds
// PATTERN in any case. Users bring their own lists, since such lists go
// stale within weeks.
class WatchList {
public:
    // Adds the entries of a watch file; returns the lines that are not
    // entries, which add nothing.
    std::vector<ExcludeProblem> addEntries(std::string_view text) { return m_entries.addEntries(text); }

    bool isEmpty() const { return m_entries.isEmpty(); }
    // Whether the list names the network, by its MAC, name or a pattern.
    bool watchesNetwork(const ApDetails& details) const { return m_entries.excludesNetwork(details); }
    // Whether the list names the network, or place lies within a watched
    // area.
    bool watches(const ApDetails& details, std::optional<GeoPoint> place) const
    {
        return watchesNetwork(details) || (place && m_entries.excludesPlace(*place));
    }

private:
    // The entries are read and matched as an exclude list's are: one syntax,
    // one parser.
    ExcludeList m_entries {NamePatterns::Taken};
};

} // namespace tarnivo
