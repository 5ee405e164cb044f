#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// Appends bytes as base64 (RFC 4648, "=" padding), the form in which the
// detailed page's columns travel: ASCII letters, digits, "+", "/" and "=".
void appendBase64(std::string& out, std::string_view bytes);

} // namespace tarnivo
