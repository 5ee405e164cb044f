/*
 * Parses a MAC address into 48 bits and finds its vendor in three sorted prefix tables, trying the
 * longest prefix first: 36 bits, then 28, then 24. Each table entry holds a prefix above its low
 * 24 bits and, in those low bits, an offset into kOuiNames. A locally administered address gets no
 * vendor and is reported as random instead.
 */
#include "conversion/VendorLookup.h"

#include "conversion/OuiTable.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tarnivo {

namespace {

constexpr int kOffsetBits = 24;
// The locally administered bit of the first octet, placed within the 48 bits.
constexpr std::uint64_t kLocallyAdministered = std::uint64_t(0x02) << 40;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The 48 bits of "00:0c:29:aa:bb:cc", "00-0C-29-AA-BB-CC" or "000c29aabbcc".
std::optional<std::uint64_t> macBits(std::string_view mac)
{
    const bool separated = mac.size() == 17;
    if (!separated && mac.size() != 12)
        return std::nullopt;
    // Every separator must match the one at index 2, so a mix such as "00:0c-29:..." is rejected.
    const char separator = separated ? mac[2] : 0;
    if (separated && separator != ':' && separator != '-')
        return std::nullopt;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (separated && i % 3 == 2) {
            if (mac[i] != separator)
                return std::nullopt;
            continue;
        }
        const int value = hexValue(mac[i]);
        if (value < 0)
            return std::nullopt;
        bits = bits << 4 | static_cast<std::uint64_t>(value);
    }
    return bits;
}

// The name for the first `bits` bits of mac in table, or null.
const char* nameIn(const std::uint64_t* table, std::size_t count, int bits, std::uint64_t mac)
{
    const std::uint64_t prefix = mac >> (48 - bits);
    const std::uint64_t* end = table + count;
    // Searching for the prefix with offset 0 finds the first entry whose prefix is at least this
    // one, so the tables must be sorted ascending. For 24 bits and 000c29aabbcc, the prefix is
    // 0x000c29.
    const std::uint64_t* found = std::lower_bound(table, end, prefix << kOffsetBits);
    if (found == end || *found >> kOffsetBits != prefix)
        return nullptr;
    return kOuiNames + (*found & ((std::uint64_t(1) << kOffsetBits) - 1));
}

} // namespace

std::string_view vendorOf(std::string_view mac)
{
    const std::optional<std::uint64_t> bits = macBits(mac);
    // An address that cannot be parsed, or one that is locally administered, gets the empty view.
    if (!bits || (*bits & kLocallyAdministered) != 0)
        return {};
    for (const char* name :
        {nameIn(kOuiPrefixes36, kOuiPrefixes36Count, 36, *bits), nameIn(kOuiPrefixes28, kOuiPrefixes28Count, 28, *bits),
            nameIn(kOuiPrefixes24, kOuiPrefixes24Count, 24, *bits)}) {
        if (name)
            return name;
    }
    return {};
}

bool isRandomMac(std::string_view mac)
{
    const std::optional<std::uint64_t> bits = macBits(mac);
    return bits && (*bits & kLocallyAdministered) != 0;
}

void identifyVendor(ApDetails& details)
{
    details.randomMac = isRandomMac(details.mac);
    details.vendor = vendorOf(details.mac);
}

} // namespace tarnivo
