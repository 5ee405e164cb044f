#pragma once

#include "conversion/ApRecord.h"

#include <string_view>

namespace tarnivo {

/* The security a WiGLE CSV's AuthMode column names.
 *
 * AuthMode is a run of capability tags in square brackets. Android writes
 * them as its Wi-Fi scan reports them, words joined by "-" and "+":
 *   [WPA2-PSK-CCMP][ESS]  [WPA-PSK-TKIP+CCMP][WPA2-PSK-TKIP+CCMP][WPS][ESS]
 *   [RSN-SAE-CCMP][ESS]   [WPA2-EAP-CCMP][ESS]  [WEP][ESS]  [IBSS]  [ESS]
 * ESP32 writers join words by "_": [WPA2_PSK] [WPA2_WPA3_PSK] [OPEN].
 *
 * A network that offers several modes is as safe as the weakest of them,
 * since a client may join with it: [WPA-PSK][WPA2-PSK] is Wpa, [WPA2_WPA3_PSK]
 * Wpa2. One that authenticates by EAP (802.1X) is Enterprise. Tags that name
 * no protection (ESS, IBSS, WPS, OPEN) alone make it Open; an empty AuthMode
 * is Unknown, and tags of an unknown protection are Encrypted.
 */

struct AuthModeSecurity {
    Security security = Security::Unknown;
    bool adHoc = false; // an [IBSS] tag: a cell without an access point
};

AuthModeSecurity securityOfAuthMode(std::string_view authMode);

} // namespace tarnivo
