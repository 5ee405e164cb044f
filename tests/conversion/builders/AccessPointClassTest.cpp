#include "conversion/builders/AccessPointClass.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct ClassCase : NamedCase {
    Security security;
    bool adHoc;
    const char* networkName;
    ApClass expected;
    const char* key;
};

class AccessPointClass : public testing::TestWithParam<ClassCase> { };

TEST_P(AccessPointClass, FollowsSecurityUnlessAdHocOrHidden)
{
    ApDetails details;
    details.security = GetParam().security;
    details.adHoc = GetParam().adHoc;
    details.networkName = GetParam().networkName;
    EXPECT_EQ(classOf(details), GetParam().expected);
    EXPECT_EQ(classKey(classOf(details)), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Classes, AccessPointClass,
    testing::Values(ClassCase {"Open", Security::Open, false, "home", ApClass::Open, "open"},
        ClassCase {"Encrypted", Security::Encrypted, false, "home", ApClass::Encrypted, "encrypted"},
        ClassCase {"Wep", Security::Wep, false, "home", ApClass::Wep, "wep"},
        ClassCase {"Wpa", Security::Wpa, false, "home", ApClass::Wpa, "wpa"},
        ClassCase {"Wpa2", Security::Wpa2, false, "home", ApClass::Wpa2, "wpa2"},
        ClassCase {"Wpa3", Security::Wpa3, false, "home", ApClass::Wpa3, "wpa3"},
        ClassCase {"Enterprise", Security::Enterprise, false, "home", ApClass::Enterprise, "enterprise"},
        ClassCase {"UnknownSecurity", Security::Unknown, false, "home", ApClass::UnknownSecurity, "unknown"},
        ClassCase {"AdHocWhateverItsSecurity", Security::Wpa2, true, "mesh", ApClass::AdHoc, "ad-hoc"},
        ClassCase {"AdHocEvenWhenHidden", Security::Open, true, "", ApClass::AdHoc, "ad-hoc"},
        ClassCase {"HiddenWhateverItsSecurity", Security::Encrypted, false, "", ApClass::Hidden, "hidden"},
        ClassCase {"NameOfSpacesIsHidden", Security::Open, false, "   ", ApClass::Hidden, "hidden"}),
    CaseName());

// Styles, icons and legend lines are found by these: each class has its own.
TEST(AccessPointClass, EveryClassHasItsOwnKeyAndLabel)
{
    for (std::size_t i = 0; i < kApClasses.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kApClasses[i]), i) << "classes index arrays by their value";
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(classKey(kApClasses[i]), classKey(kApClasses[j]));
            EXPECT_NE(classLabel(kApClasses[i]), classLabel(kApClasses[j]));
        }
        EXPECT_EQ(
            classKey(kApClasses[i]).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string_view::npos);
    }
}

} // namespace
