/*
 * Opens a file for binary reading by its path, as given.
 */
#include "platform/FileOpening.h"

namespace tarnivo {

std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

} // namespace tarnivo
