#include "conversion/placement/VendorLookup.h"

#include "conversion/model/MacAddress.h"
#include "conversion/placement/OuiTable.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tarnivo {

namespace {

constexpr int kOffsetBits = 24;

// The name for the first `bits` bits of mac in table, or null.
const char* nameIn(const std::uint64_t* table, std::size_t count, int bits, const MacAddress& mac)
{
    const std::uint64_t prefix = mac.prefix(bits);
    const std::uint64_t* end = table + count;
    const std::uint64_t* found = std::lower_bound(table, end, prefix << kOffsetBits);
    if (found == end || *found >> kOffsetBits != prefix)
        return nullptr;
    return kOuiNames + (*found & ((std::uint64_t(1) << kOffsetBits) - 1));
}

} // namespace

std::string_view vendorOf(std::string_view mac)
{
    const std::optional<MacAddress> address = MacAddress::parse(mac);
    if (!address || address->isLocallyAdministered())
        return {};
    for (const char* name : {nameIn(kOuiPrefixes36, kOuiPrefixes36Count, 36, *address),
             nameIn(kOuiPrefixes28, kOuiPrefixes28Count, 28, *address),
             nameIn(kOuiPrefixes24, kOuiPrefixes24Count, 24, *address)}) {
        if (name)
            return name;
    }
    return {};
}

bool isRandomMac(std::string_view mac)
{
    const std::optional<MacAddress> address = MacAddress::parse(mac);
    return address && address->isLocallyAdministered();
}

void identifyVendor(ApDetails& details)
{
    if (details.lowEnergy) {
        const std::optional<MacAddress> address = MacAddress::parse(details.mac);
        details.randomMac = address && (address->isLocallyAdministered() || address->isRandomLowEnergy());
    } else {
        details.randomMac = isRandomMac(details.mac);
    }
    // A random address names no maker, whatever prefix it happens to have.
    details.vendor = details.randomMac ? std::string_view() : vendorOf(details.mac);
}

} // namespace tarnivo
