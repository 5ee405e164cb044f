#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tarnivo {

// Hands out the script variable names of the page's markers: "a" and the
// record's identifier wherever that is a valid script name not yet used on
// the page, otherwise the nearest name that is.
//
// A record identifier ends with its pass number, so every name handed out
// ends with a digit. That keeps them apart from each other's "...Descr"
// variables and from the page's own globals.
//
// A name costs at most kLongestName bytes, whatever the identifier: a long
// identifier keeps its beginning and its pass number. A name already taken
// gets the next free "_2", "_3"... suffix, counted on per name, so that many
// repeats of one name cost no more than as many different names.
//
// Names handed out are remembered by a 64-bit hash, which keeps a run of a
// million access points small. Equal names have equal hashes, so a name is
// never handed out twice; two different names that share a hash (about one
// chance in ten million for a million names) only cost the second one a
// suffix it did not need.
class MarkerNames {
public:
    static constexpr std::size_t kLongestName = 240;

    std::string claim(std::string_view identifier);

private:
    // Remembers name and returns true, or false when it is taken.
    bool claimIfFree(std::string_view name);

    std::unordered_set<std::uint64_t> m_used;
    // The next suffix to try, by the hash of the name it follows.
    std::unordered_map<std::uint64_t, unsigned long> m_nextSuffix;
};

} // namespace tarnivo
