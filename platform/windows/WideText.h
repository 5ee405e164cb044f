#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// The program keeps every text and path as UTF-8, whatever the system's
// code page; the system is called only through its wide-character ("W")
// calls, which take UTF-16. These two convert at that border. A byte
// sequence that is not UTF-8 becomes U+FFFD, as does a lone surrogate on
// the way back.
std::wstring toWide(std::string_view text);
std::string fromWide(std::wstring_view wide);

} // namespace tarnivo
