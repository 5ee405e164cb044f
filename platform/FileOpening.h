#pragma once

#include <cstdio>
#include <string>

namespace tarnivo {

// Opens the file at path, named in UTF-8, for reading bytes; null with errno
// set when it cannot be opened.
std::FILE* openForReading(const std::string& path);

} // namespace tarnivo
