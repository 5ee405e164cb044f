#pragma once

#include <string_view>

namespace tarnivo {

// Calls takeWord with each word of a scanner's security text. Scanners join
// words with "-", "_", "+", "/" and spaces, and WiGLE logs put each tag in
// square brackets: "[WPA2-FT/EAP-CCMP][ESS]", "[WPA2_WPA3_PSK]",
// "WPA+AES-CCM", "WPA2 WPA AES-CCM TKIP".
template <typename TakeWord> void forEachSecurityWord(std::string_view text, TakeWord takeWord)
{
    constexpr std::string_view kSeparators = "[]-_+/ ";
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && kSeparators.find(text[i]) == std::string_view::npos)
            continue;
        if (i > start)
            takeWord(text.substr(start, i - start));
        start = i + 1;
    }
}

} // namespace tarnivo
