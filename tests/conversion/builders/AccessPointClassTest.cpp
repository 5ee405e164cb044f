/*
 * Checks how an access point's details map to an ApClass, and how each class maps to its key and
 * label. It also checks which classes each LayerSet lists. A parameterized table runs classOf and
 * classKey over ApDetails, where ad hoc outranks a hidden name and a hidden name outranks
 * security. Two more tests check that keys and labels are distinct and in a fixed character set,
 * and that Bluetooth and cell records take their layer's class and a fallback title.
 */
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

// A name made only of spaces counts as hidden, like an empty one. Ad hoc wins even over an empty
// name, and security is ignored once either rule applies.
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

// Styles, icons and legend lines are found by these: each class has its
// own, those of the other layers too.
TEST(AccessPointClass, EveryClassHasItsOwnKeyAndLabel)
{
    // Asking for all three layers must give every class, kClassCount of them.
    const std::vector<ApClass> classes = classesFor(*LayerSet::named("wifi,bluetooth,cell"));
    ASSERT_EQ(classes.size(), kClassCount);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // Class i must have the value i, so arrays sized kClassCount can be indexed by a class
        // directly.
        EXPECT_EQ(static_cast<std::size_t>(classes[i]), i) << "classes index arrays by their value";
        // Each pair is compared once, with j below i, so a repeated key or label anywhere fails.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(classKey(classes[i]), classKey(classes[j]));
            EXPECT_NE(classLabel(classes[i]), classLabel(classes[j]));
        }
        // Keys may hold only lowercase ASCII letters, digits and dashes, as in "ad-hoc".
        EXPECT_EQ(
            classKey(classes[i]).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string_view::npos);
    }
}

// A Bluetooth device or a cell tower is of its layer's class whatever its
// details say, is titled by what it is when it has no name, and its class
// is listed only when its layer is asked for, after those of Wi-Fi.
TEST(AccessPointClass, OtherLayersHaveAClassEach)
{
    // A default record with no name classes as Hidden and gets the hidden title, despite its WPA2
    // security.
    ApRecord record;
    record.details.security = Security::Wpa2;
    EXPECT_EQ(classOf(record), ApClass::Hidden);
    EXPECT_EQ(titleOf(record), "Hidden network");
    record.layer = Layer::Bluetooth;
    EXPECT_EQ(classOf(record), ApClass::Bluetooth);
    EXPECT_EQ(titleOf(record), "Unnamed device");
    record.layer = Layer::Cell;
    EXPECT_EQ(classOf(record), ApClass::Cell);
    EXPECT_EQ(titleOf(record), "Cell tower");
    // Once a name is set, it titles the record even on the cell layer; the fallback titles apply
    // only while the name is empty.
    record.details.networkName = "AT&T";
    EXPECT_EQ(titleOf(record), "AT&T");
    EXPECT_EQ(layerOf(ApClass::Cell), Layer::Cell);
    EXPECT_EQ(layerOf(ApClass::Wpa2), Layer::Wifi);

    // Wi-Fi alone lists exactly kApClasses, in order. Naming only "cell" still lists the Wi-Fi
    // classes first and appends Cell after them.
    EXPECT_EQ(classesFor(LayerSet::wifiOnly()), std::vector<ApClass>(kApClasses.begin(), kApClasses.end()));
    std::vector<ApClass> withCells(kApClasses.begin(), kApClasses.end());
    withCells.push_back(ApClass::Cell);
    EXPECT_EQ(classesFor(*LayerSet::named("cell")), withCells);
}

} // namespace
