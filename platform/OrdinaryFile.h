#pragma once

#include <string>

namespace tarnivo {

// True only for an ordinary file at path: not a folder, not hidden, not a
// system file, as the system marks them.
bool isOrdinaryFile(const std::string& path);

} // namespace tarnivo
