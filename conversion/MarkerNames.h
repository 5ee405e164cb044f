#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

// Hands out the script variable names of the page's markers: "a" and the
// record's identifier wherever that is a valid script name not yet used on
// the page, otherwise the nearest name that is.
//
// A record identifier ends with its pass number, so every name handed out
// ends with a digit. That keeps them apart from each other's "...Descr"
// variables and from the page's own globals.
//
// Names handed out are remembered by a 64-bit hash, which keeps a run of a
// million access points small. Equal names have equal hashes, so a name is
// never handed out twice; two different names that share a hash (about one
// chance in ten million for a million names) only cost the second one a
// suffix it did not need.
class MarkerNames {
public:
    std::string claim(std::string_view identifier);

private:
    // Remembers name and returns true, or false when it is taken.
    bool claimIfFree(std::string_view name);

    std::unordered_set<std::uint64_t> m_used;
};
