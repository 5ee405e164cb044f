/*
 * Checks that securityOfAuthMode turns an AuthMode tag string, read in a given dialect, into a
 * Security level and an ad-hoc flag. Each named row below runs through the one parameterized test.
 * The rows cover the Android bracket tags, the ESP-style underscore tags, the Marauder dialect,
 * and an empty string.
 */
#include "conversion/readers/wigle/WigleAuthMode.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// The leading string of each row fills the NamedCase base. The dialect defaults to Standard, so
// only the Marauder rows need to name it.
struct AuthModeCase : NamedCase {
    const char* authMode;
    Security security;
    bool adHoc;
    AuthModeDialect dialect = AuthModeDialect::Standard;
};

class WigleAuthMode : public testing::TestWithParam<AuthModeCase> { };

// When a tag offers several modes, the weakest one decides the result. For example,
// "[WPA-PSK-TKIP+CCMP][WPA2-PSK-TKIP+CCMP]" gives Wpa, and "[RSN-PSK+SAE-CCMP]" gives Wpa2 rather
// than Wpa3.
TEST_P(WigleAuthMode, NamesTheWeakestProtectionOffered)
{
    const AuthModeCase& c = GetParam();
    const AuthModeSecurity found = securityOfAuthMode(c.authMode, c.dialect);
    EXPECT_EQ(found.security, c.security);
    EXPECT_EQ(found.adHoc, c.adHoc);
}

// The same "[WPA2]" text gives Enterprise under EspMarauder but Wpa2 under Standard. Only "[IBSS]"
// sets adHoc. "[UNKNOWN]", "[UNDEFINED]" and the empty string all give Unknown, and WAPI gives the
// generic Encrypted.
INSTANTIATE_TEST_SUITE_P(Tags, WigleAuthMode,
    testing::Values(AuthModeCase {"AndroidOpen", "[ESS]", Security::Open, false},
        AuthModeCase {"AndroidAdHoc", "[IBSS]", Security::Open, true},
        AuthModeCase {"AndroidWep", "[WEP][ESS]", Security::Wep, false},
        AuthModeCase {"AndroidWpa", "[WPA-PSK-TKIP]", Security::Wpa, false},
        AuthModeCase {"AndroidWpa2", "[WPA2-PSK-CCMP][ESS]", Security::Wpa2, false},
        AuthModeCase {"AndroidMixedWpaWpa2", "[WPA-PSK-TKIP+CCMP][WPA2-PSK-TKIP+CCMP][WPS][ESS]", Security::Wpa, false},
        AuthModeCase {"AndroidRsnPsk", "[RSN-PSK-CCMP][ESS]", Security::Wpa2, false},
        AuthModeCase {"AndroidRsnSae", "[RSN-SAE-CCMP][ESS]", Security::Wpa3, false},
        AuthModeCase {"AndroidWpa3Transition", "[RSN-PSK+SAE-CCMP][ESS]", Security::Wpa2, false},
        AuthModeCase {"AndroidEnterprise", "[WPA2-EAP-CCMP][ESS]", Security::Enterprise, false},
        AuthModeCase {"AndroidFastRoamingEnterprise", "[WPA2-FT/EAP-CCMP][ESS]", Security::Enterprise, false},
        AuthModeCase {"AndroidFastRoamingPsk", "[WPA2-PSK+FT/PSK-CCMP][ESS]", Security::Wpa2, false},
        AuthModeCase {"AndroidSuiteB", "[RSN-EAP-SUITE-B-192-GCMP-256][ESS]", Security::Enterprise, false},
        AuthModeCase {"AndroidWpa3FastRoaming", "[RSN-SAE+FT/SAE-CCMP][ESS]", Security::Wpa3, false},
        AuthModeCase {"AndroidOwe", "[RSN-OWE-CCMP][ESS]", Security::EnhancedOpen, false},
        AuthModeCase {"AndroidOweTransition", "[RSN-OWE_TRANSITION-CCMP][ESS]", Security::EnhancedOpen, false},
        AuthModeCase {"EspWpa2", "[WPA2_PSK]", Security::Wpa2, false},
        AuthModeCase {"EspWpa2Wpa3", "[WPA2_WPA3_PSK]", Security::Wpa2, false},
        AuthModeCase {"EspWpa3", "[WPA3_PSK]", Security::Wpa3, false},
        AuthModeCase {"EspEnterprise", "[WPA2_ENTERPRISE]", Security::Enterprise, false},
        AuthModeCase {"EspEnt", "[WPA2_ENT]", Security::Enterprise, false},
        AuthModeCase {"EspEap", "[WPA2_EAP]", Security::Enterprise, false},
        AuthModeCase {"EspSae", "[WPA3_SAE]", Security::Wpa3, false},
        AuthModeCase {"EspWpa3Enterprise192", "[WPA3_ENT_192]", Security::Enterprise, false},
        AuthModeCase {"EspUnknown", "[UNKNOWN]", Security::Unknown, false},
        AuthModeCase {"MarauderUndefined", "[UNDEFINED]", Security::Unknown, false, AuthModeDialect::EspMarauder},
        AuthModeCase {"MarauderBareWpa2", "[WPA2]", Security::Enterprise, false, AuthModeDialect::EspMarauder},
        AuthModeCase {"MarauderWpa2Psk", "[WPA2_PSK]", Security::Wpa2, false, AuthModeDialect::EspMarauder},
        AuthModeCase {"BareWpa2ElsewhereIsWpa2", "[WPA2]", Security::Wpa2, false},
        AuthModeCase {"EspOpen", "[OPEN]", Security::Open, false},
        AuthModeCase {"Wapi", "[WAPI_PSK]", Security::Encrypted, false},
        AuthModeCase {"Empty", "", Security::Unknown, false}),
    CaseName());

} // namespace
