/*
 * Turns record identifiers into distinct script names for map markers: validName escapes the
 * identifier behind an "a", and claim appends "_2", "_3" and so on until claimIfFree finds the
 * name unused.
 */
#include "MarkerNames.h"

namespace {

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// "a" and the identifier, each byte that a script name cannot hold written
// as "_" and two hex digits: "my.net3" -> "amy_2Enet3".
std::string validName(std::string_view identifier)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string name = "a";
    name.reserve(identifier.size() + 1);
    for (const char c : identifier) {
        if (isNameCharacter(c)) {
            name += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            name += '_';
            name += kHexDigits[byte >> 4];
            name += kHexDigits[byte & 0xF];
        }
    }
    return name;
}

} // namespace

bool MarkerNames::claimIfFree(std::string_view name)
{
    return m_used.insert(std::hash<std::string_view>()(name)).second;
}

std::string MarkerNames::claim(std::string_view identifier)
{
    std::string name = validName(identifier);
    const std::size_t stem = name.size();
    // An escape and a literal "_" can meet: "x." and "x_2E" both give "ax_2E", so whichever comes
    // second gets "ax_2E_2". Each try starts again from the stem.
    for (unsigned long suffix = 2; !claimIfFree(name); ++suffix) {
        name.resize(stem);
        name += '_';
        name += std::to_string(suffix);
    }
    return name;
}
