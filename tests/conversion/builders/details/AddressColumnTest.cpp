#include "conversion/builders/details/AddressColumn.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarnivo;

namespace {

struct AddressCase : NamedCase {
    std::vector<const char*> macs; // null: a row without one
    const char* written;
};

class AddressColumns : public testing::TestWithParam<AddressCase> { };

// A text that goes in the string table gets the number 40 and on.
TEST_P(AddressColumns, WriteSixBytesPerAddressAndTextsForOtherSpellings)
{
    AddressColumn column;
    std::size_t nextNumber = 40;
    const std::vector<const char*>& macs = GetParam().macs;
    for (std::size_t row = 0; row < macs.size(); ++row) {
        if (macs[row])
            column.add(row, macs[row], [&nextNumber](std::string_view) { return nextNumber++; });
    }
    std::string written;
    column.write(written, macs.size());
    EXPECT_EQ(written, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Columns, AddressColumns,
    testing::Values(
        // 00 1c 10 4a 5b 01, ff ff ff ff ff ff, 00 11 22 33 44 ff.
        AddressCase {"LowerCaseWithNoneBetween", {"00:1c:10:4a:5b:01", nullptr, "00:11:22:33:44:ff"},
            "{\"address\": \"lower\", \"data\": \"ABwQSlsB////////ABEiM0T/\", \"texts\": {}}"},
        // The first address with letters sets the case; the other case, other
        // separators and the broadcast address are texts: ff ff ... after
        // the first.
        AddressCase {"OtherSpellingsAsTexts",
            {"00:1C:10:4A:5B:01", "00:1c:10:4a:5b:02", "00-1C-10-4A-5B-03", "FF:FF:FF:FF:FF:FF", "310410_56967"},
            "{\"address\": \"upper\", \"data\": \"ABwQSlsB////////////////////////////////\", "
            "\"texts\": {\"1\": 40, \"2\": 41, \"3\": 42, \"4\": 43}}"},
        // Digits alone fit either case: 00 11 22 33 44 55.
        AddressCase {
            "DigitsOnly", {"00:11:22:33:44:55"}, "{\"address\": \"lower\", \"data\": \"ABEiM0RV\", \"texts\": {}}"},
        AddressCase {"NoRows", {}, "{\"address\": \"lower\", \"data\": \"\", \"texts\": {}}"}),
    CaseName());

} // namespace
