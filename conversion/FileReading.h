#pragma once

#include <string>

// Reads the whole file at path into contents. On failure returns false and
// sets error to the operating system's reason; contents is then unchanged.
bool readWholeFile(const std::string& path, std::string& contents, std::string& error);
