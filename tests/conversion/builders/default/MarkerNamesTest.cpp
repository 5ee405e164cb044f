/*
 * Checks that MarkerNames::claim turns network identifiers into distinct marker names: each gets
 * an "a" in front, bytes such as "." become "_" and two hex digits, and a name already handed out
 * gets the first free "_N" from 2 up. Claims in a case share one MarkerNames, so earlier names
 * decide later suffixes.
 */
#include "conversion/builders/default/MarkerNames.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

struct NamesCase : NamedCase {
    std::vector<std::string> identifiers;
    std::vector<std::string> names;
};

class MarkerNamesTable : public testing::TestWithParam<NamesCase> { };

TEST_P(MarkerNamesTable, HandsOutTheNearestFreeName)
{
    MarkerNames names;
    std::vector<std::string> handedOut;
    for (const std::string& identifier : GetParam().identifiers)
        handedOut.push_back(names.claim(identifier));
    EXPECT_EQ(handedOut, GetParam().names);
}

// In EqualAfterEscapingCountOn, "a.1" escapes to "aa_2E1", and the literal "a_2E1" gets the same
// text once prefixed, so it counts on to "_2".
INSTANTIATE_TEST_SUITE_P(Cases, MarkerNamesTable,
    testing::Values(NamesCase {"ValidAndUniqueStayAsTheyAre", {"home1", "home2"}, {"ahome1", "ahome2"}},
        NamesCase {"InvalidBytesAsHex", {"my.net3"}, {"amy_2Enet3"}},
        NamesCase {"RepeatsCountOn", {"x1", "x1", "x1", "x1"}, {"ax1", "ax1_2", "ax1_3", "ax1_4"}},
        // "ax1_2" is taken by a record's own name before the repeat needs it.
        NamesCase {"CountingSkipsNamesTaken", {"x1_2", "x1", "x1"}, {"ax1_2", "ax1", "ax1_3"}},
        NamesCase {"EqualAfterEscapingCountOn", {"a.1", "a_2E1"}, {"aa_2E1", "aa_2E1_2"}}),
    CaseName());

// However long the network name, a marker name keeps to its bound, and
// ends with the record's pass number.
TEST(MarkerNames, LongNameIsBoundedAndKeepsItsPassNumber)
{
    MarkerNames names;
    // 100000 escaped bytes far exceed kLongestName, so bytes between the escaped start and the
    // trailing "123" must be dropped.
    const std::string identifier = std::string(100000, '\xe9') + "123";
    const std::string first = names.claim(identifier);
    const std::string second = names.claim(identifier);
    EXPECT_LE(first.size(), MarkerNames::kLongestName);
    EXPECT_LE(second.size(), MarkerNames::kLongestName);
    EXPECT_EQ(first.substr(first.size() - 3), "123");
    EXPECT_EQ(first.rfind("a_E9_E9", 0), 0u);
    // The repeat's "_2" follows the whole first name, so the first name must leave room for it
    // within kLongestName.
    EXPECT_EQ(second, first + "_2");
}

} // namespace
