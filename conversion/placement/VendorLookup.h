#pragma once

#include "conversion/model/ApRecord.h"

#include <string_view>

namespace tarnivo {

// The maker registered for the MAC's prefix (the longest of the IEEE's
// prefixes that matches), or empty: for an unknown prefix, for a MAC that is
// not six octets of hex digits (separated by ":", "-" or nothing), and for a
// locally administered address, which no maker owns.
std::string_view vendorOf(std::string_view mac);

// Whether the MAC is locally administered (bit 0x02 of its first octet
// set): chosen by software, as phones' randomised addresses and many
// hotspots' are, not burnt in by a maker.
bool isRandomMac(std::string_view mac);

// Fills details.vendor and details.randomMac from details.mac, and for a
// Bluetooth LE device (details.lowEnergy), by the rules of LE addresses.
void identifyVendor(ApDetails& details);

} // namespace tarnivo
