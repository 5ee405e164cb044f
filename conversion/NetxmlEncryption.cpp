/*
 * Collects the encryption words a netxml lists for a network and reduces them to one Security
 * value: each add call sets flags, and security weighs those flags in a fixed precedence.
 */
#include "conversion/NetxmlEncryption.h"

namespace tarnivo {

void NetxmlEncryption::add(std::string_view element)
{
    // Any element, even an empty one or one of unknown words, turns an Unknown result into
    // Encrypted.
    m_any = true;
    while (!element.empty()) {
        const std::size_t plus = element.find('+');
        const std::string_view word = element.substr(0, plus);
        element.remove_prefix(plus == std::string_view::npos ? element.size() : plus + 1);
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
        else if (word == "AES-CCM" || word == "CCMP")
            m_ccmp = true;
        else if (word == "PSK")
            m_psk = true;
        else if (word == "SAE")
            m_sae = true;
        else if (word == "MGT" || word == "PEAP" || word == "TTLS" || word == "TLS" || word == "LEAP" || word == "EAP")
            m_eap = true;
    }
}

Security NetxmlEncryption::security() const
{
    if (m_eap && !m_psk && !m_sae)
        return Security::Enterprise;
    // After Enterprise, TKIP anywhere means Wpa, so "WPA+TKIP+WPA2+AES-CCM" gives Wpa.
    if (m_tkip)
        return Security::Wpa;
    // Pure WPA3 only: "WPA2+WPA3+SAE+PSK" fails here and becomes Wpa2 below.
    if ((m_wpa3 || m_sae) && !m_psk && !m_wpa2 && !m_wpa)
        return Security::Wpa3;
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
