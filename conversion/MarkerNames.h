#pragma once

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
class MarkerNames {
public:
    std::string claim(std::string_view identifier);

private:
    std::unordered_set<std::string> m_used;
};
