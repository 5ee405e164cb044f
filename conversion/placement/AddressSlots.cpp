#include "conversion/placement/AddressSlots.h"

namespace tarnivo {

namespace {

constexpr std::size_t kFirstSlots = 1024;

// Spreads the bits of an address, whose makers' prefixes and serial
// numbers would otherwise crowd a few runs of slots.
std::uint64_t mixed(std::uint64_t key)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    key *= 0xc4ceb9fe1a85ec53ULL;
    return key ^ (key >> 33);
}

} // namespace

// The key's slot, or the empty one where it would go.
std::size_t AddressSlots::slotOf(std::uint64_t key) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = static_cast<std::size_t>(mixed(key)) & mask;
    while (m_slots[slot].key != key && m_slots[slot].key != kEmpty)
        slot = (slot + 1) & mask;
    return slot;
}

std::pair<std::size_t, bool> AddressSlots::findOrAdd(std::uint64_t key, std::size_t next)
{
    if ((m_used + 1) * 2 > m_slots.size())
        grow();
    Slot& slot = m_slots[slotOf(key)];
    if (slot.key == key)
        return {slot.number, false};
    slot = {key, next};
    ++m_used;
    return {next, true};
}

std::optional<std::size_t> AddressSlots::find(std::uint64_t key) const
{
    if (m_slots.empty())
        return std::nullopt;
    const Slot& slot = m_slots[slotOf(key)];
    return slot.key == key ? std::optional<std::size_t>(slot.number) : std::nullopt;
}

void AddressSlots::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot {});
    for (const Slot& slot : old) {
        if (slot.key != kEmpty)
            m_slots[slotOf(slot.key)] = slot;
    }
}

void AddressSlots::clear()
{
    m_slots = {};
    m_used = 0;
}

} // namespace tarnivo
