#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnivo {

// tarnivo-convert FILE... [-o DIR]: converts exports into one map page and
// one Earth document. Returns the exit status: 0 converted, 1 a file could
// not be read or written, 2 wrong usage.
int runConvertCommand(
    const std::vector<std::string>& arguments, const std::string& siteBase, std::ostream& out, std::ostream& err);

} // namespace tarnivo
