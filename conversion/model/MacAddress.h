#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

// A hardware address, as one value whichever way a log or a user spells it:
//   00:0c:41:aa:bb:cc   00-0C-41-AA-BB-CC   000c.41aa.bbcc   000c41aabbcc
// Merging, leaving out, vendors and the readers all go by it, so that two
// spellings of one address are one access point to every part of the
// program.
class MacAddress {
public:
    static constexpr int kBits = 48;

    // Nothing for a text of any other form.
    static std::optional<MacAddress> parse(std::string_view text);
    static MacAddress ofOctets(const std::array<std::uint8_t, 6>& octets);

    std::uint64_t bits() const { return m_bits; }
    // The first `count` bits, as a number: the organisation's prefix.
    std::uint64_t prefix(int count) const { return m_bits >> (kBits - count); }
    // Bit 0x02 of the first octet: an address its device made up, as
    // phones' randomised ones are, which no maker registered.
    bool isLocallyAdministered() const { return (m_bits >> 40 & 0x02) != 0; }
    // For a Bluetooth LE device: bit 0x40 of the first octet, set in a
    // random static address (the two top bits 11) and in a resolvable
    // private one (01), as phones and beacons use them. A non-resolvable
    // private address (00) cannot be told from a public one; it keeps its
    // lookup, which finds the maker of a public one.
    bool isRandomLowEnergy() const { return (m_bits >> 40 & 0x40) != 0; }
    // "00:0c:41:aa:bb:cc".
    std::string text() const;
    // The same text, appended to out.
    void appendText(std::string& out) const;

    bool operator==(const MacAddress& other) const { return m_bits == other.m_bits; }

private:
    explicit MacAddress(std::uint64_t bits)
        : m_bits(bits)
    {
    }

    std::uint64_t m_bits;
};

// The key under which every spelling of one address is one: its text form.
// A MAC field that holds no address (a cell tower's id) keys as written,
// less its case.
std::string macKey(std::string_view mac);

} // namespace tarnivo
