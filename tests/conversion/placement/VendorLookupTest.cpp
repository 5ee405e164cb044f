#include "conversion/placement/VendorLookup.h"
#include "conversion/placement/OuiTable.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct VendorCase : NamedCase {
    const char* mac;
    const char* vendor;
    bool random;
    bool lowEnergy = false; // a Bluetooth LE device's address
};

class VendorLookup : public testing::TestWithParam<VendorCase> { };

TEST_P(VendorLookup, FindsTheMakerOfTheLongestRegisteredPrefix)
{
    ApDetails details;
    details.mac = GetParam().mac;
    details.lowEnergy = GetParam().lowEnergy;
    identifyVendor(details);
    EXPECT_EQ(details.vendor, GetParam().vendor);
    EXPECT_EQ(details.randomMac, GetParam().random);
}

// Prefixes whose owners have not changed in the IEEE's lists for years, of
// each length, in each way logs write a MAC.
INSTANTIATE_TEST_SUITE_P(Macs, VendorLookup,
    testing::Values(VendorCase {"OuiInCapitals", "00:00:0C:12:34:56", "Cisco Systems, Inc", false},
        VendorCase {"OuiInSmallLetters", "00:0c:29:ab:cd:ef", "VMware, Inc.", false},
        VendorCase {"OuiWithDashes", "3C-5A-B4-00-00-01", "Google, Inc.", false},
        VendorCase {"OuiWithoutSeparators", "3c5ab4000001", "Google, Inc.", false},
        VendorCase {"MaMediumBlock", "20:85:93:B0:00:01", "IOG Products LLC", false},
        VendorCase {"MaSmallBlock", "70:B3:D5:F2:F0:01", "TELEPLATFORMS", false},
        VendorCase {"RegistrationAuthorityOutsideItsBlocks", "70:B3:D5:00:00:01", "IEEE Registration Authority", false},
        VendorCase {"EntitiesInTheListDecoded", "00:1B:C5:04:40:01", "ZAO \"RADIUS Avtomatika\"", false},
        VendorCase {"AmpersandDecoded", "AC:50:93:00:00:01", "Magna Electronics Europe GmbH & Co. OHG", false},
        VendorCase {"LocallyAdministered", "DA:A1:19:00:00:01", "", true},
        VendorCase {"LocallyAdministeredTwo", "02:00:0C:12:34:56", "", true},
        VendorCase {"UnassignedPrefix", "FC:FF:FF:00:00:01", "", false},
        VendorCase {"TooShort", "00:00:0C:12:34", "", false},
        VendorCase {"MixedSeparators", "00:00-0C:12:34:56", "", false},
        VendorCase {"NotHex", "00:00:0C:12:34:5G", "", false}, VendorCase {"Empty", "", "", false},
        // Apple's prefix as a Wi-Fi MAC and a classic Bluetooth address, and
        // as the top bits of an LE device's random static and resolvable
        // private addresses, which only look like it.
        VendorCase {"PublicWithTopBitsSet", "F0:18:98:38:DA:E1", "Apple, Inc.", false},
        VendorCase {"LowEnergyRandomStatic", "F0:18:98:38:DA:E1", "", true, true},
        VendorCase {"LowEnergyResolvablePrivate", "5C:18:98:38:DA:E1", "", true, true},
        VendorCase {"LowEnergyPublicOrNonResolvable", "00:00:0C:12:34:56", "Cisco Systems, Inc", false, true},
        VendorCase {"LowEnergyLocallyAdministered", "02:00:0C:12:34:56", "", true, true}),
    CaseName());

TEST(OuiTable, IsSortedWithADate)
{
    for (std::size_t i = 1; i < kOuiPrefixes24Count; ++i)
        ASSERT_LE(kOuiPrefixes24[i - 1] >> 24, kOuiPrefixes24[i] >> 24);
    EXPECT_GT(kOuiPrefixes24Count, 30000u);
    EXPECT_GT(kOuiPrefixes28Count, 1000u);
    EXPECT_GT(kOuiPrefixes36Count, 1000u);
    ASSERT_EQ(kOuiTableDate.size(), 10u);
    EXPECT_EQ(kOuiTableDate.substr(0, 2), "20");
}

} // namespace
