#pragma once

#include "conversion/model/ApRecord.h"

#include <string_view>

namespace tarnivo {

/* The security a Kismet netxml network's encryption elements name.
 *
 * Kismet writes one element per fact it saw, words joined by "+":
 *   None | WEP | WPA+TKIP | WPA+PSK | WPA+AES-CCM | WPA+PEAP | WPA+MGT ...
 * and airodump-ng the same (WPA+SAE, WPA+OWE), or in its older versions one
 * element of words joined by spaces: "WPA2 WPA AES-CCM TKIP PSK".
 *
 * Kismet also writes WEP for every network whose privacy bit is set, so a
 * WPA word outranks it. A network that offers several modes is as safe as the
 * weakest: TKIP is WPA; CCMP alone, or WPA2, is WPA2; SAE alone, or WPA3
 * without PSK, is WPA3; OWE alone is Enhanced Open. EAP methods (MGT, PEAP,
 * TTLS, TLS, LEAP) without a pre-shared key are Enterprise. No element at
 * all is Unknown.
 */

class NetxmlEncryption {
public:
    // One encryption element's text.
    void add(std::string_view element);
    Security security() const;

private:
    bool m_any = false;
    bool m_none = false;
    bool m_wep = false;
    bool m_wpa = false;
    bool m_wpa2 = false;
    bool m_wpa3 = false;
    bool m_tkip = false;
    bool m_ccmp = false;
    bool m_psk = false;
    bool m_sae = false;
    bool m_owe = false;
    bool m_eap = false;
};

} // namespace tarnivo
