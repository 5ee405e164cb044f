/*
 * Gathers the words of every encryption element of one network into flags. security() then ranks
 * those flags by rules checked in a fixed order, and the first rule that matches names the result.
 */
#include "conversion/readers/netxml/NetxmlEncryption.h"

#include "conversion/readers/SecurityWords.h"

namespace tarnivo {

void NetxmlEncryption::add(std::string_view element)
{
    // This is set for any element, so words that are all unknown still give Encrypted rather than
    // Unknown.
    m_any = true;
    forEachSecurityWord(element, [this](std::string_view word) {
        if (word == "None" || word == "OPN")
            m_none = true;
        else if (word == "WEP" || word == "WEP40" || word == "WEP104")
            m_wep = true;
        else if (word == "WPA")
            m_wpa = true;
        else if (word == "WPA2")
            m_wpa2 = true;
        else if (word == "WPA3")
            m_wpa3 = true;
        else if (word == "TKIP")
            m_tkip = true;
        else if (word == "AES" || word == "CCM" || word == "CCMP")
            m_ccmp = true;
        else if (word == "PSK")
            m_psk = true;
        else if (word == "SAE")
            m_sae = true;
        else if (word == "OWE")
            m_owe = true;
        else if (word == "MGT" || word == "PEAP" || word == "TTLS" || word == "TLS" || word == "LEAP" || word == "EAP")
            m_eap = true;
    });
}

Security NetxmlEncryption::security() const
{
    // Examples: WPA+TKIP with WPA+PSK is Wpa at the TKIP rule. WPA+PSK with WPA+SAE fails both
    // WPA3 rules and falls through to Wpa2. WPA+MGT alone is Enterprise.
    if (m_eap && !m_psk && !m_sae)
        return Security::Enterprise;
    if (m_tkip)
        return Security::Wpa;
    // SAE is WPA3's own handshake: the WPA and WPA2 words beside it name the
    // family that airodump-ng prefixes every mode with ("WPA+SAE"), and a
    // WPA1 offer would come with TKIP.
    if (m_sae && !m_psk)
        return Security::Wpa3;
    if (m_wpa3 && !m_psk && !m_wpa2 && !m_wpa)
        return Security::Wpa3;
    if (m_owe && !m_psk && !m_sae)
        return Security::EnhancedOpen;
    if (m_wpa2 || m_ccmp || m_wpa3 || m_sae)
        return Security::Wpa2;
    if (m_wpa || m_psk)
        return Security::Wpa;
    if (m_wep)
        return Security::Wep;
    if (m_none)
        return Security::Open;
    return m_any ? Security::Encrypted : Security::Unknown;
}

} // namespace tarnivo
