#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tarnivo {

// A number for each of up to millions of 64-bit keys (an address and its
// layer), in one table probed in place: a key costs 16 bytes or so, where a
// map of nodes costs an allocation each, and a look-up touches one or two
// neighbouring slots instead of following pointers across memory.
class AddressSlots {
public:
    // The key's number, given `next` when the key is new, and whether it
    // was. The key of all ones is not one.
    std::pair<std::size_t, bool> findOrAdd(std::uint64_t key, std::size_t next);
    std::optional<std::size_t> find(std::uint64_t key) const;
    // Lets every key go, with its memory.
    void clear();

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t {0};

    struct Slot {
        std::uint64_t key = kEmpty;
        std::size_t number = 0;
    };

    std::size_t slotOf(std::uint64_t key) const;
    void grow();

    std::vector<Slot> m_slots; // a power of two of them, at most half used
    std::size_t m_used = 0;
};

} // namespace tarnivo
