/*
 * Turns a WiGLE AuthMode string into a Security. Each word that forEachSecurityWord yields is
 * tallied in a TagWords. securityOfAuthMode then settles RSN into WPA2 or WPA3 and picks a result
 * by a fixed order of checks, the first match deciding.
 */
#include "conversion/readers/wigle/WigleAuthMode.h"

#include "conversion/readers/SecurityWords.h"

#include <initializer_list>

namespace tarnivo {

namespace {

// Protection levels from the weakest; the other kinds are not levels.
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
    bool owe = false;
    bool unknownMode = false; // the log says it does not know
    bool unknownProtection = false;
    bool adHoc = false;
    int count = 0;
    bool onlyWpa2 = false; // the one word is WPA2

    // Keeps the weakest level seen: [WPA-PSK][WPA2-PSK] notes Wpa, then Wpa2, and since 3 is not
    // below 2, Wpa stays.
    void note(Security security)
    {
        if (weakest == Security::Unknown || levelOf(security) < levelOf(weakest))
            weakest = security;
    }

    void read(std::string_view word)
    {
        // Reassigned for every word, so it holds only while the first word is WPA2 and no second
        // word has come.
        onlyWpa2 = ++count == 1 && word == "WPA2";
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
        else if (isOneOf(word, {"EAP", "ENTERPRISE", "ENT", "MGT", "802.1X", "SUITE"}))
            eap = true;
        else if (word == "OWE")
            owe = true;
        else if (word == "IBSS")
            adHoc = true;
        else if (word == "UNKNOWN" || word == "UNDEFINED")
            unknownMode = true;
        else if (word == "WAPI")
            unknownProtection = true;
        // Anything else (ESS, WPS, OPEN, FT, TRANSITION, ciphers such as CCMP
        // and TKIP, flags such as MFPC) says nothing about who may join.
    }

    // Whether any word named a protection; an UNKNOWN or UNDEFINED word beside one is then
    // ignored.
    bool namesProtection() const { return weakest != Security::Unknown || rsn || psk || sae || eap || owe; }
};

} // namespace

AuthModeSecurity securityOfAuthMode(std::string_view authMode, AuthModeDialect dialect)
{
    TagWords words;
    forEachSecurityWord(authMode, [&words](std::string_view word) { words.read(word); });
    // OWE counts only when no other key method is named. RSN then means WPA3 for SAE without PSK,
    // as in [RSN-SAE-CCMP], and WPA2 otherwise, so PSK together with SAE stays Wpa2.
    const bool owe = words.owe && !words.psk && !words.sae && !words.eap;
    if (words.rsn && !owe)
        words.note(words.sae && !words.psk ? Security::Wpa3 : Security::Wpa2);

    AuthModeSecurity result;
    result.adHoc = words.adHoc;
    // Order matters: [WPA2-EAP-CCMP][ESS] has Wpa2 as its weakest, but the EAP check comes first
    // and makes it Enterprise. WAPI with PSK reaches Encrypted, [ESS] alone is one word naming
    // nothing and so Open, and an empty AuthMode has zero words and stays Unknown.
    if (words.unknownMode && !words.namesProtection())
        result.security = Security::Unknown;
    else if (dialect == AuthModeDialect::EspMarauder && words.onlyWpa2)
        result.security = Security::Enterprise;
    else if (words.eap && !words.psk && !words.sae)
        result.security = Security::Enterprise;
    else if (words.weakest != Security::Unknown)
        result.security = words.weakest;
    else if (words.sae)
        result.security = Security::Wpa3;
    else if (owe)
        result.security = Security::EnhancedOpen;
    else if (words.unknownProtection || words.psk || words.eap)
        result.security = Security::Encrypted;
    else if (words.count > 0)
        result.security = Security::Open;
    return result;
}

} // namespace tarnivo
