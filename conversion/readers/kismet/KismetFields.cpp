/*
 * Turns the text Kismet writes for an access point's fields into model values: octal-escaped SSID
 * bytes back into UTF-8 text, encryption words into one Security, Unix seconds kept only within a
 * plausible span, and channel text cut to its leading channel number. The functions share no state
 * and may be called in any order.
 */
#include "conversion/readers/kismet/KismetFields.h"

#include "conversion/model/RecordFields.h"
#include "conversion/model/TextEncoding.h"
#include "conversion/readers/SecurityWords.h"

namespace tarnivo {

namespace {

bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

constexpr int kHighestChannel = 233; // 6 GHz's last
// 1990-01-01 and 10000-01-01 in Unix seconds.
constexpr std::int64_t kFirstLoggedSecond = 631'152'000;
constexpr std::int64_t kYear10000 = 253'402'300'800;

} // namespace

std::string ssidOfKismetText(std::string_view written)
{
    std::string bytes;
    bytes.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // i + 3 < size keeps all three digits inside the text, and a first digit of 0 to 3 keeps
        // the value at most 255, so "\400" stays as written; "\303" gives 3*64 + 0*8 + 3 = 195.
        if (written[i] == '\\' && i + 3 < written.size() && written[i + 1] >= '0' && written[i + 1] <= '3' &&
            isOctalDigit(written[i + 2]) && isOctalDigit(written[i + 3])) {
            bytes +=
                static_cast<char>((written[i + 1] - '0') * 64 + (written[i + 2] - '0') * 8 + (written[i + 3] - '0'));
            i += 3;
            continue;
        }
        bytes += written[i];
    }
    return exportTextAsUtf8(std::move(bytes));
}

Security securityOfKismetCrypt(std::string_view crypt)
{
    bool any = false, open = false, wep = false, wpa = false, wpa2 = false, wpa3 = false;
    bool tkip = false, ccmp = false, psk = false, sae = false, transition = false, owe = false, eap = false;
    forEachSecurityWord(crypt, [&](std::string_view word) {
        any = true;
        if (word == "Open" || word == "None")
            open = true;
        else if (word == "WEP")
            wep = true;
        else if (word == "WPA" || word == "WPA1")
            wpa = true;
        else if (word == "WPA2")
            wpa2 = true;
        else if (word == "WPA3")
            wpa3 = true;
        else if (word == "TKIP")
            tkip = true;
        else if (word == "CCMP" || word == "AES" || word == "GCMP")
            ccmp = true;
        else if (word == "PSK")
            psk = true;
        else if (word == "SAE")
            sae = true;
        else if (word == "TRANSITION")
            transition = true;
        else if (word == "OWE")
            owe = true;
        else if (word == "EAP" || word == "PEAP" || word == "LEAP" || word == "TLS" || word == "TTLS" || word == "MGT")
            eap = true;
    });
    // The tests run in order and the first match wins, so a weaker mode named anywhere in the text
    // decides before a stronger one: with tkip and ccmp both set, the result is Wpa.
    if (eap && !psk && !sae)
        return Security::Enterprise;
    if (tkip || (wpa && !wpa2 && !wpa3 && !ccmp))
        return Security::Wpa;
    // Placed before the sae test, so wpa3 with psk is Wpa2 even when sae is also set; wpa3 and sae
    // without psk or transition fall through to Wpa3.
    if (transition || (wpa3 && psk))
        return Security::Wpa2;
    if (sae || wpa3)
        return Security::Wpa3;
    if (owe)
        return Security::EnhancedOpen;
    if (wpa2 || ccmp || psk || wpa)
        return Security::Wpa2;
    if (wep)
        return Security::Wep;
    if (open)
        return Security::Open;
    // any is set for every word seen, known or not, which keeps an unrecognised text apart from an
    // empty one.
    return any ? Security::Encrypted : Security::Unknown;
}

std::optional<std::int64_t> kismetSeconds(std::int64_t seconds)
{
    // 0 and negative seconds fall below the first bound, and kYear10000 itself is already outside
    // the span.
    if (seconds < kFirstLoggedSecond || seconds >= kYear10000)
        return std::nullopt;
    return seconds;
}

std::optional<int> channelOfKismetText(std::string_view text)
{
    // find_first_not_of gives npos when every character is a digit, which min cuts to the size:
    // "149HT80" keeps "149", giving 149, while a number outside 1 to 233 gives nothing.
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::optional<int> channel = numberIn<int>(text.substr(0, digits));
    if (!channel || *channel < 1 || *channel > kHighestChannel)
        return std::nullopt;
    return channel;
}

} // namespace tarnivo
