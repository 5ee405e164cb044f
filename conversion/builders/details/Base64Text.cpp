/*
 * Encodes bytes as standard base64, turning each three-byte group into four digits and padding the
 * last one or two bytes with "=".
 */
#include "conversion/builders/details/Base64Text.h"

namespace tarnivo {

void appendBase64(std::string& out, std::string_view bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Four digits per started group: six bytes take eight.
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const unsigned group = static_cast<unsigned char>(bytes[at]) << 16 |
            static_cast<unsigned char>(bytes[at + 1]) << 8 | static_cast<unsigned char>(bytes[at + 2]);
        out += kDigits[group >> 18];
        out += kDigits[group >> 12 & 63];
        out += kDigits[group >> 6 & 63];
        out += kDigits[group & 63];
    }
    // With one byte left the output is two digits and "=="; with two bytes left it is three digits
    // and "=".
    const std::size_t left = bytes.size() - at;
    if (left == 0)
        return;
    const unsigned group =
        static_cast<unsigned char>(bytes[at]) << 16 | (left == 2 ? static_cast<unsigned char>(bytes[at + 1]) << 8 : 0u);
    out += kDigits[group >> 18];
    out += kDigits[group >> 12 & 63];
    out += left == 2 ? kDigits[group >> 6 & 63] : '=';
    out += '=';
}

} // namespace tarnivo
