#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnivo {

// The program names files in UTF-8 on every system. A std::filesystem::path
// made from a std::string reads it in the system's narrow encoding, which on
// Windows is the ANSI code page and loses every name outside it; these two
// are the one border between the program's names and paths.
inline std::filesystem::path utf8Path(std::string_view name) { return std::filesystem::u8path(name); }
inline std::string utf8Name(const std::filesystem::path& path) { return path.u8string(); }

} // namespace tarnivo
