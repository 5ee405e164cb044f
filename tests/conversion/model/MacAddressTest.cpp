/*
 * Tests that MacAddress reads the colon, dash, dotted-group and bare-digit spellings of a
 * six-octet address as one value, written back in lower-case colon form, and rejects other shapes.
 * A parameterized suite compares written forms. Plain tests cover prefixes, the locally
 * administered flag, building from octets, and macKey.
 */
#include "conversion/model/MacAddress.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct SpellingCase : NamedCase {
    const char* text;
    const char* address; // as MacAddress writes it; empty for no address
};

class MacAddressSpelling : public testing::TestWithParam<SpellingCase> { };

TEST_P(MacAddressSpelling, ReadsEveryUsualSpellingAsOneAddress)
{
    const std::optional<MacAddress> address = MacAddress::parse(GetParam().text);
    // A rejected text compares as the empty string, so an empty expected address marks a case
    // parse must refuse.
    EXPECT_EQ(address ? address->text() : "", GetParam().address);
}

// Separators must be uniform. Dots only join groups of four digits, and colons only separate
// single octets. Surrounding space is not trimmed.
INSTANTIATE_TEST_SUITE_P(Texts, MacAddressSpelling,
    testing::Values(SpellingCase {"Colons", "00:0c:41:aa:bb:cc", "00:0c:41:aa:bb:cc"},
        SpellingCase {"DashesInCapitals", "00-0C-41-AA-BB-CC", "00:0c:41:aa:bb:cc"},
        SpellingCase {"CiscoDots", "000c.41aa.bbcc", "00:0c:41:aa:bb:cc"},
        SpellingCase {"BareDigits", "000C41aabbcc", "00:0c:41:aa:bb:cc"},
        SpellingCase {"AllOnes", "ff:ff:ff:ff:ff:ff", "ff:ff:ff:ff:ff:ff"},
        SpellingCase {"MixedSeparators", "00:0c-41:aa:bb:cc", ""},
        SpellingCase {"DotsAsOctets", "00.0c.41.aa.bb.cc", ""},
        SpellingCase {"ColonsInGroupsOfFour", "000c:41aa:bbcc", ""}, SpellingCase {"NotHex", "00:0g:41:aa:bb:cc", ""},
        SpellingCase {"FiveOctets", "00:0c:41:aa:bb", ""}, SpellingCase {"SevenOctets", "00:0c:41:aa:bb:cc:dd", ""},
        SpellingCase {"SpaceAround", " 00:0c:41:aa:bb:cc", ""},
        SpellingCase {"CellTowerId", "51502_30204_209979898", ""}, SpellingCase {"Empty", "", ""}),
    CaseName());

TEST(MacAddress, TellsItsPrefixAndWhetherItWasMadeUp)
{
    const MacAddress maker = *MacAddress::parse("00:0c:41:aa:bb:cc");
    // prefix(n) gives the top n bits of the 48-bit address as a number. Here 24 bits are the first
    // three octets, and 36 bits are nine hex digits, 0x000c41aab.
    EXPECT_EQ(maker.prefix(24), 0x000c41u);
    EXPECT_EQ(maker.prefix(36), 0x000c41aabu);
    EXPECT_FALSE(maker.isLocallyAdministered());
    // The first octet da has its locally administered bit set, while 00 does not.
    EXPECT_TRUE(MacAddress::parse("da:a1:19:00:00:01")->isLocallyAdministered());
    EXPECT_EQ(MacAddress::ofOctets({0x00, 0x0c, 0x41, 0xaa, 0xbb, 0xcc}), maker);
}

TEST(MacAddress, KeysEverySpellingOfOneAddressAlike)
{
    EXPECT_EQ(macKey("00-0C-41-AA-BB-CC"), macKey("000c.41aa.bbcc"));
    EXPECT_EQ(macKey("00-0C-41-AA-BB-CC"), "00:0c:41:aa:bb:cc");
    // A field that holds no address keys as written, less its case.
    EXPECT_EQ(macKey("Cell-ID"), "cell-id");
}

} // namespace
