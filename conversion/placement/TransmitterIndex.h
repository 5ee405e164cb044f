#pragma once

#include "conversion/model/Layer.h"
#include "conversion/placement/AddressSlots.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tarnivo {

// The index of each transmitter met, by its MAC (in any spelling:
// MacAddress.h) within its layer, so that a phone's Wi-Fi and Bluetooth of
// one address stay two. An address is held as a number, a few bytes where
// its text would take a string: a drive holds a million of them. A MAC
// field that holds no address (a cell tower's id) is held by its text.
class TransmitterIndex {
public:
    // The transmitter's index, given `next` when it is new, and whether it
    // was.
    std::pair<std::size_t, bool> findOrAdd(std::string_view mac, Layer layer, std::size_t next);
    std::optional<std::size_t> find(std::string_view mac, Layer layer) const;
    // Lets every entry go, with its memory.
    void clear();

private:
    AddressSlots m_byAddress;
    std::unordered_map<std::string, std::size_t> m_byText;
};

} // namespace tarnivo
