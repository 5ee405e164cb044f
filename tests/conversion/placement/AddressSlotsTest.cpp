/*
 * Tests AddressSlots, which maps 64-bit keys to the number given when each key was first added.
 * findOrAdd returns that number with true for a new key, or the earlier number with false for a
 * repeat. find looks a key up without adding it. clear forgets every key.
 */
#include "conversion/placement/AddressSlots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace tarnivo;

namespace {

// Addresses as a drive meets them: runs of one maker's serial numbers,
// and the same numbers in another layer (the bits above the address).
std::vector<std::uint64_t> driveKeys()
{
    // Close keys differ only in low serial bits, a second run sets bit 48, and key zero is
    // ordinary; enough keys to make the table grow.
    std::vector<std::uint64_t> keys;
    for (std::uint64_t serial = 0; serial < 60'000; ++serial)
        keys.push_back(0x001C10'000000ULL | serial);
    for (std::uint64_t serial = 0; serial < 60'000; serial += 7)
        keys.push_back((std::uint64_t {1} << 48) | 0x001C10'000000ULL | serial);
    keys.push_back(0);
    return keys;
}

} // namespace

TEST(AddressSlots, KeepsTheFirstNumberOfEachKeyThroughGrowing)
{
    const std::vector<std::uint64_t> keys = driveKeys();
    AddressSlots slots;
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(slots.findOrAdd(keys[i], i), std::make_pair(i, true)) << i;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // New numbers offered for known keys are ignored: each key keeps the number it got first.
        ASSERT_EQ(slots.findOrAdd(keys[i], keys.size() + i), std::make_pair(i, false)) << i;
        ASSERT_EQ(slots.find(keys[i]), i) << i;
    }
    EXPECT_EQ(slots.find(0x001C10'FFFFFFULL), std::nullopt);
    // Bits above 48 count: a key differing only there is a different key.
    EXPECT_EQ(slots.find((std::uint64_t {2} << 48) | 0x001C10'000000ULL), std::nullopt);

    slots.clear();
    EXPECT_EQ(slots.find(keys.front()), std::nullopt);
    EXPECT_EQ(slots.findOrAdd(keys.front(), 5), std::make_pair(std::size_t {5}, true));
}

TEST(AddressSlots, FindsNothingWhenEmpty)
{
    const AddressSlots slots;
    EXPECT_EQ(slots.find(0), std::nullopt);
}
