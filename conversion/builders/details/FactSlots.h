#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnivo {

// What an output keeps per fact key (a column, a schema field, a written
// prefix), in the order the keys first came. Records give their facts in
// one order (collectFacts), so the slot after the last one found is tried
// first, and a record's facts are found in one comparison each. Slot has a
// `key` member.
template <typename Slot> class FactSlots {
public:
    // Call before a record's facts.
    void restart() { m_next = 0; }

    // The slot of key, or null when there is none yet.
    Slot* find(std::string_view key)
    {
        if (m_next < m_slots.size() && m_slots[m_next].key == key)
            return &m_slots[m_next++];
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].key == key) {
                m_next = i + 1;
                return &m_slots[i];
            }
        }
        return nullptr;
    }

    Slot& add(Slot slot)
    {
        m_next = m_slots.size() + 1;
        return m_slots.emplace_back(std::move(slot));
    }

    std::vector<Slot>& slots() { return m_slots; }
    const std::vector<Slot>& slots() const { return m_slots; }

private:
    std::vector<Slot> m_slots;
    std::size_t m_next = 0;
};

} // namespace tarnivo
