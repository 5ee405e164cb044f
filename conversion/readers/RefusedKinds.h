#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// Files that people take for logs but that Tarnivo does not read, known by
// their first bytes: what such a file is and what to do instead, as "a
// packet capture, not a log"; empty for a file of no such kind. fileName
// tells a database named as a Kismet log from others.
std::string refusedKindOf(std::string_view firstBytes, std::string_view fileName);

// What a file no reader takes seems to be, by its first bytes: "binary
// data", "XML of another kind".
std::string seemingKindOf(std::string_view firstBytes);

} // namespace tarnivo
