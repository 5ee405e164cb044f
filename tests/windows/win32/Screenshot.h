#pragma once

#include <windows.h>

#include <string>

namespace tarnivo {

// Saves what the screen shows of a window, its frame included, as a 24-bit
// BMP file; false when it could not be written.
bool saveScreenshot(HWND window, const std::wstring& path);

} // namespace tarnivo
