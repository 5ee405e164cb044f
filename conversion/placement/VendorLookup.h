#pragma once

#include "conversion/model/ApRecord.h"

namespace tarnivo {

// Fills details.vendor and details.randomMac from details.mac: the maker
// registered for the MAC's prefix (the longest of the IEEE's prefixes that
// matches), or empty: for an unknown prefix, for a MAC that is not six
// octets of hex digits (separated by ":", "-" or nothing), and for a random
// address, which no maker owns. A random address is locally administered
// (bit 0x02 of its first octet set: chosen by software, as phones'
// randomised addresses and many hotspots' are, not burnt in by a maker),
// or for a Bluetooth LE device (details.lowEnergy) random by the rules of
// LE addresses.
void identifyVendor(ApDetails& details);

} // namespace tarnivo
