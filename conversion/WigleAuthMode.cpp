/*
 * Works out a network's security from a WiGLE AuthMode string. The string is split into words at
 * brackets and joiners, TagWords records what each word names, and the findings are then ranked.
 * When several protocol words appear, only the weakest is kept. RSN becomes Wpa3 or Wpa2 depending
 * on its key method. EAP without PSK or SAE outranks all of these.
 */
#include "conversion/WigleAuthMode.h"

#include <initializer_list>

namespace tarnivo {

namespace {

// Protection levels from the weakest; Open and Unknown are not levels.
int levelOf(Security security)
{
    switch (security) {
    case Security::Wep:
        return 1;
    case Security::Wpa:
        return 2;
    case Security::Wpa2:
        return 3;
    case Security::Wpa3:
        return 4;
    default:
        return 0;
    }
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    for (const std::string_view candidate : words) {
        if (word == candidate)
            return true;
    }
    return false;
}

struct TagWords {
    Security weakest = Security::Unknown; // among WEP, WPA, WPA2, WPA3
    bool rsn = false; // Android's name for WPA2 and WPA3 alike; the key method decides
    bool psk = false;
    bool sae = false;
    bool eap = false;
    bool unknownProtection = false;
    bool adHoc = false;

    void note(Security security)
    {
        // Only Wep through Wpa3 are ever noted, so each has a level above 0 and the lowest level
        // wins.
        if (weakest == Security::Unknown || levelOf(security) < levelOf(weakest))
            weakest = security;
    }

    void read(std::string_view word)
    {
        if (word == "WEP")
            note(Security::Wep);
        else if (word == "WPA")
            note(Security::Wpa);
        else if (word == "WPA2")
            note(Security::Wpa2);
        else if (word == "WPA3")
            note(Security::Wpa3);
        else if (word == "RSN")
            rsn = true;
        else if (word == "PSK")
            psk = true;
        else if (word == "SAE")
            sae = true;
        else if (isOneOf(word, {"EAP", "ENTERPRISE", "MGT", "802.1X"}))
            eap = true;
        else if (word == "IBSS")
            adHoc = true;
        else if (word == "WAPI" || word == "OWE")
            unknownProtection = true;
        // Anything else (ESS, WPS, OPEN, ciphers such as CCMP and TKIP, flags
        // such as MFPC) says nothing about who may join.
    }
};

} // namespace

AuthModeSecurity securityOfAuthMode(std::string_view authMode)
{
    TagWords words;
    std::size_t start = 0;
    bool anyWord = false;
    // Runs one past the end so that the last word is flushed. i == size is tested first, so
    // authMode[i] is never read at that position. Empty runs such as "][" add no word.
    for (std::size_t i = 0; i <= authMode.size(); ++i) {
        const bool separator =
            i == authMode.size() || std::string_view("[]-_+ ").find(authMode[i]) != std::string_view::npos;
        if (!separator)
            continue;
        if (i > start) {
            words.read(authMode.substr(start, i - start));
            anyWord = true;
        }
        start = i + 1;
    }
    if (words.rsn)
        words.note(words.sae && !words.psk ? Security::Wpa3 : Security::Wpa2);

    AuthModeSecurity result;
    result.adHoc = words.adHoc;
    // The order of the tests decides the result: "[WPA2-EAP-CCMP]" is Enterprise despite its WPA2,
    // "[ESS]" alone is Open, "[OWE]" is Encrypted, and an empty string stays Unknown.
    if (words.eap && !words.psk && !words.sae)
        result.security = Security::Enterprise;
    else if (words.weakest != Security::Unknown)
        result.security = words.weakest;
    else if (words.sae)
        result.security = Security::Wpa3;
    else if (words.unknownProtection || words.psk || words.eap)
        result.security = Security::Encrypted;
    else if (anyWord)
        result.security = Security::Open;
    return result;
}

} // namespace tarnivo
