#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// The program keeps texts and paths as 8-bit text in the process's code
// page, as the C library and the system's "A" calls take them; Tarnivo's
// programs declare UTF-8 as that code page in their manifest, so that every
// name can be written. The system's wide-character ("W") calls take UTF-16;
// these two convert at that border. What the code page cannot hold becomes
// its default character.
std::wstring toWide(std::string_view text);
std::string fromWide(std::wstring_view wide);

} // namespace tarnivo
