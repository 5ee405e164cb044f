#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writes parts, one after the other, as the file at path, replacing any
// earlier file whole or not at all: the text goes into a new file beside it,
// which then takes the name. On failure returns false with the operating
// system's reason in error; the earlier file, if any, stays as it was.
bool writeWholeFile(const std::string& path, const std::vector<std::string_view>& parts, std::string& error);
