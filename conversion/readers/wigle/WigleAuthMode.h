#pragma once

#include "conversion/model/ApRecord.h"

#include <string_view>

namespace tarnivo {

/* The security a WiGLE CSV's AuthMode column names.
 *
 * AuthMode is a run of capability tags in square brackets. Android writes
 * them as its Wi-Fi scan reports them, words joined by "-", "+" and "/":
 *   [WPA2-PSK-CCMP][ESS]  [WPA-PSK-TKIP+CCMP][WPA2-PSK-TKIP+CCMP][WPS][ESS]
 *   [RSN-SAE-CCMP][ESS]   [WPA2-EAP-CCMP][ESS]  [WPA2-FT/EAP-CCMP][ESS]
 *   [RSN-OWE-CCMP][ESS]   [RSN-OWE_TRANSITION-CCMP][ESS]  [WEP][ESS]  [IBSS]
 * ESP32 writers join words by "_": [WPA2_PSK] [WPA2_WPA3_PSK] [WPA3_SAE]
 * [WPA2_ENTERPRISE] [WPA3_ENT_192] [WAPI_PSK] [OPEN] [UNKNOWN].
 *
 * A network that offers several modes is as safe as the weakest of them,
 * since a client may join with it: [WPA-PSK][WPA2-PSK] is Wpa, [WPA2_WPA3_PSK]
 * Wpa2. One that authenticates by EAP (802.1X, Suite B) alone is Enterprise;
 * SAE alone is Wpa3; OWE, with or without its open twin, is EnhancedOpen.
 * Tags that name no protection (ESS, IBSS, WPS, OPEN) alone make it Open; a
 * mode the log calls unknown or undefined, or an empty AuthMode, is Unknown,
 * and tags of an unknown protection are Encrypted.
 */

// Whose words an AuthMode is in, as a WiGLE pre-header tells.
enum class AuthModeDialect {
    Standard,
    // ESP32 Marauder writes a bare [WPA2] for WPA2-Enterprise (its PSK is
    // [WPA2_PSK]) and [UNDEFINED] for any mode it has no name for.
    EspMarauder,
};

struct AuthModeSecurity {
    Security security = Security::Unknown;
    bool adHoc = false; // an [IBSS] tag: a cell without an access point
};

AuthModeSecurity securityOfAuthMode(std::string_view authMode, AuthModeDialect dialect = AuthModeDialect::Standard);

} // namespace tarnivo
