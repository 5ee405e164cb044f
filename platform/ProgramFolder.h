#pragma once

#include <filesystem>

namespace tarnivo {

// The folder that holds the running program's file, with links resolved;
// empty when the system does not tell.
std::filesystem::path programFolder();

} // namespace tarnivo
