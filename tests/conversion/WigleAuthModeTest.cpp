/*
 * Checks that securityOfAuthMode reads a WiGLE AuthMode field of bracketed tags into a Security
 * level and an ad-hoc flag, and compares both parts for each named case. The cases cover
 * hyphenated tags with their RSN forms, underscored tags, and an empty field.
 */
#include "conversion/WigleAuthMode.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct AuthModeCase : NamedCase {
    const char* authMode;
    Security security;
    bool adHoc;
};

class WigleAuthMode : public testing::TestWithParam<AuthModeCase> { };

TEST_P(WigleAuthMode, NamesTheWeakestProtectionOffered)
{
    const AuthModeCase& c = GetParam();
    const AuthModeSecurity found = securityOfAuthMode(c.authMode);
    EXPECT_EQ(found.security, c.security);
    EXPECT_EQ(found.adHoc, c.adHoc);
}

// Where several protections are offered, the weaker one is named: WPA with WPA2 gives Wpa, PSK
// with SAE gives Wpa2, and WPA2_WPA3_PSK gives Wpa2. IBSS sets adHoc and leaves security Open,
// WAPI gives the generic Encrypted, and an empty field gives Unknown.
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
        AuthModeCase {"EspWpa2", "[WPA2_PSK]", Security::Wpa2, false},
        AuthModeCase {"EspWpa2Wpa3", "[WPA2_WPA3_PSK]", Security::Wpa2, false},
        AuthModeCase {"EspWpa3", "[WPA3_PSK]", Security::Wpa3, false},
        AuthModeCase {"EspEnterprise", "[WPA2_ENTERPRISE]", Security::Enterprise, false},
        AuthModeCase {"EspOpen", "[OPEN]", Security::Open, false},
        AuthModeCase {"Wapi", "[WAPI_PSK]", Security::Encrypted, false},
        AuthModeCase {"Empty", "", Security::Unknown, false}),
    CaseName());

} // namespace
