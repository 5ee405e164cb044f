/*
 * Tests GetKeyValue against InMemoryRegistry. Each case sets up a key, and optionally a value of
 * some type, under a root, then checks the returned flag, the KeyVal left behind, and that no key
 * handle stays open. Further tests check that only read access is asked for, that a key granting
 * only query-value access is refused, and that the lookup stays under the root it is given.
 */
#include "platform/SystemInformationTool.h"
#include "tests/support/CaseName.h"
#include "tests/support/InMemoryRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tarnivo;

namespace {

using namespace std::string_literals;

const std::string kKey = "SOFTWARE\\Tarnivo\\Test";
const std::string kValue = "Setting";

// type is the registry value type and bytes its raw data, NULs included.
struct StoredValue {
    std::uint32_t type;
    std::string bytes;
};

struct GetKeyValueCase : NamedCase {
    bool keyExists;
    // The empty optional means no value named kValue is stored.
    std::optional<StoredValue> stored; // absent value when empty
    // This is what KeyVal holds before the call. Several cases show it being cleared, replaced or
    // kept.
    std::string keyValOnEntry;
    bool expectedResult;
    std::string expectedKeyVal;
};

// Gives the four bytes of number lowest first, so 0x12345678 becomes 78 56 34 12.
std::string numberBytes(std::uint32_t number)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((number >> shift) & 0xFF);
    return bytes;
}

const GetKeyValueCase kCases[] = {
    {"AbsentKey", false, std::nullopt, "stale", false, ""},
    {"AbsentValue", true, std::nullopt, "stale", false, ""},
    {"ValueLongerThanBuffer", true, StoredValue {kTextValue, std::string(1025, 'x')}, "stale", false, ""},
    {"ValueOfSizeZero", true, StoredValue {kTextValue, ""}, "stale", false, ""},
    {"TextDropsItsClosingNul", true, StoredValue {kTextValue, "C:\\Tools\\msinfo32.exe\0"s}, "", true,
        "C:\\Tools\\msinfo32.exe"},
    {"TextWithoutNulStaysWhole", true, StoredValue {kTextValue, "C:\\Tools"}, "", true, "C:\\Tools"},
    {"TextLosesOnlyOneNul", true, StoredValue {kTextValue, "ab\0\0"s}, "", true, "ab\0"s},
    {"TextReplacesEntryValue", true, StoredValue {kTextValue, "new\0"s}, "old", true, "new"},
    {"TextFillingBufferStaysWhole", true, StoredValue {kTextValue, std::string(1024, 'y')}, "", true,
        std::string(1024, 'y')},
    {"TextFillingBufferWithNul", true, StoredValue {kTextValue, std::string(1023, 'y') + "\0"s}, "", true,
        std::string(1023, 'y')},
    // 258 is stored as 02 01 00 00; the last byte goes as a closing NUL and
    // the rest, last first, gives the digits 0, 1, 2 without leading zeros.
    {"Number258GivesDigits012", true, StoredValue {kNumberValue, numberBytes(258)}, "", true, "18"},
    {"NumberWithoutZeroBytes", true, StoredValue {kNumberValue, numberBytes(0x12345678)}, "", true, "305419896"},
    {"NumberWithTwoDigitBytes", true, StoredValue {kNumberValue, numberBytes(0x10FF)}, "", true,
        std::to_string(0x010FF)},
    {"NumberZero", true, StoredValue {kNumberValue, numberBytes(0)}, "", true, "0"},
    {"NumberAfterHexEntryValue", true, StoredValue {kNumberValue, numberBytes(258)}, "A", true, std::to_string(0xA012)},
    {"NumberAfterOtherEntryValueStaysHex", true, StoredValue {kNumberValue, numberBytes(258)}, "C:", true, "&hC:012"},
    {"ExpandableTextLeavesKeyValAsItWas", true, StoredValue {kExpandableTextValue, "%SystemRoot%\0"s}, "kept", true,
        "kept"},
    {"BinaryLeavesKeyValAsItWas", true, StoredValue {3, "\x01\x02"}, "kept", true, "kept"},
};

class GetKeyValueTable : public testing::TestWithParam<GetKeyValueCase> { };

TEST_P(GetKeyValueTable, ReadsValue)
{
    const GetKeyValueCase& row = GetParam();
    InMemoryRegistry registry;
    // Storing a different value makes the key exist even in cases where kValue itself is absent.
    if (row.keyExists)
        registry.setValue(kLocalMachineRoot, kKey, "Other", kTextValue, "other\0"s);
    if (row.stored)
        registry.setValue(kLocalMachineRoot, kKey, kValue, row.stored->type, row.stored->bytes);

    std::string KeyVal = row.keyValOnEntry;
    EXPECT_EQ(GetKeyValue(registry, kLocalMachineRoot, kKey, kValue, KeyVal), row.expectedResult);
    EXPECT_EQ(KeyVal, row.expectedKeyVal);
    // Every case, failing ones included, must close any key it opened.
    EXPECT_EQ(registry.openKeys(), 0u) << "the key is left open";
}

INSTANTIATE_TEST_SUITE_P(GetKeyValue, GetKeyValueTable, testing::ValuesIn(kCases), CaseName());

// A normal user may only read the local-machine root; a key that grants
// nothing more must still be readable.
TEST(GetKeyValue, AsksForReadAccessOnly)
{
    InMemoryRegistry registry;
    registry.setValue(kLocalMachineRoot, kKey, kValue, kTextValue, "C:\\Tools\0"s);
    // The key is limited to read access, so asking for more than that would fail to open it.
    registry.limitAccess(kLocalMachineRoot, kKey, kKeyReadAccess);

    std::string KeyVal;
    EXPECT_TRUE(GetKeyValue(registry, kLocalMachineRoot, kKey, kValue, KeyVal));
    EXPECT_EQ(KeyVal, "C:\\Tools");
    ASSERT_EQ(registry.requestedAccess.size(), 1u);
    EXPECT_EQ(registry.requestedAccess[0], kKeyReadAccess);
}

TEST(GetKeyValue, FailsOnKeyThatRefusesReading)
{
    InMemoryRegistry registry;
    registry.setValue(kLocalMachineRoot, kKey, kValue, kTextValue, "C:\\Tools\0"s);
    // With only query-value access granted, the read-access request is refused. KeyVal is then
    // cleared and no key stays open.
    registry.limitAccess(kLocalMachineRoot, kKey, kQueryValueAccess);

    std::string KeyVal = "stale";
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachineRoot, kKey, kValue, KeyVal));
    EXPECT_EQ(KeyVal, "");
    EXPECT_EQ(registry.openKeys(), 0u);
}

TEST(GetKeyValue, LooksUnderTheRootGiven)
{
    InMemoryRegistry registry;
    const RegistryRoot currentUserRoot = static_cast<RegistryRoot>(-0x7FFFFFFF);
    registry.setValue(currentUserRoot, kKey, kValue, kTextValue, "user\0"s);

    std::string KeyVal;
    // The value exists only under the other root, so a lookup under the local-machine root must
    // miss it.
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachineRoot, kKey, kValue, KeyVal));
    EXPECT_TRUE(GetKeyValue(registry, currentUserRoot, kKey, kValue, KeyVal));
    EXPECT_EQ(KeyVal, "user");
}

} // namespace
