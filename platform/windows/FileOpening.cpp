#include "platform/FileOpening.h"

#include "platform/windows/WideText.h"

namespace tarnivo {

// fopen would read the name in the ANSI code page.
std::FILE* openForReading(const std::string& path) { return _wfopen(toWide(path).c_str(), L"rb"); }

} // namespace tarnivo
