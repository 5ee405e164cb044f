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

// The maker named for the longest registered prefix of the address: a
// block of a 36-bit or 28-bit prefix lies within some maker's 24-bit one.
std::string_view vendorOfAddress(const MacAddress& address)
{
    if (const char* name = nameIn(kOuiPrefixes36, kOuiPrefixes36Count, 36, address))
        return name;
    if (const char* name = nameIn(kOuiPrefixes28, kOuiPrefixes28Count, 28, address))
        return name;
    if (const char* name = nameIn(kOuiPrefixes24, kOuiPrefixes24Count, 24, address))
        return name;
    return {};
}

} // namespace

void identifyVendor(ApDetails& details)
{
    const std::optional<MacAddress> address = MacAddress::parse(details.mac);
    details.randomMac =
        address && (address->isLocallyAdministered() || (details.lowEnergy && address->isRandomLowEnergy()));
    // A random address names no maker, whatever prefix it happens to have.
    details.vendor = !address || details.randomMac ? std::string_view() : vendorOfAddress(*address);
}

} // namespace tarnivo
