#include "conversion/builders/default/MarkerNames.h"

namespace tarnivo {

namespace {

// Room kept in a name for "_" and a suffix of up to ten digits.
constexpr std::size_t kSuffixRoom = 11;

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void appendNameCharacters(std::string& name, std::string_view text)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (const char c : text) {
        if (isNameCharacter(c)) {
            name += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            name += '_';
            name += kHexDigits[byte >> 4];
            name += kHexDigits[byte & 0xF];
        }
    }
}

// "a" and the identifier, each byte that a script name cannot hold written
// as "_" and two hex digits: "my.net3" -> "amy_2Enet3". Past longest bytes,
// the beginning of the name stands for the whole and the identifier's last
// digits, its pass number, end it.
std::string validName(std::string_view identifier, std::size_t longest)
{
    std::string name = "a";
    std::size_t digits = 0;
    while (digits < identifier.size() && isDigit(identifier[identifier.size() - 1 - digits]))
        ++digits;
    const std::string_view passNumber = identifier.substr(identifier.size() - digits);
    const std::string_view rest = identifier.substr(0, identifier.size() - digits);
    // Three bytes of name at most per byte of identifier: only what can fit
    // is escaped, so a long identifier costs no more than a short one.
    appendNameCharacters(name, rest.substr(0, longest));
    const std::size_t room = longest > passNumber.size() ? longest - passNumber.size() : 1;
    if (name.size() > room)
        name.resize(room);
    name += passNumber.substr(0, longest - 1);
    return name;
}

} // namespace

bool MarkerNames::claimIfFree(std::string_view name)
{
    return m_used.insert(std::hash<std::string_view>()(name)).second;
}

std::string MarkerNames::claim(std::string_view identifier)
{
    std::string name = validName(identifier, kLongestName - kSuffixRoom);
    if (claimIfFree(name))
        return name;
    unsigned long& suffix = m_nextSuffix.try_emplace(std::hash<std::string_view>()(name), 2).first->second;
    const std::size_t stem = name.size();
    do {
        name.resize(stem);
        name += '_';
        name += std::to_string(suffix++);
    } while (!claimIfFree(name));
    return name;
}

} // namespace tarnivo
