/*
 * Keeps the best record per MAC, using an index map from the lower-cased MAC to the record's place
 * in m_records.
 */
#include "conversion/OnePerAccessPoint.h"

#include <cctype>

namespace tarnivo {

namespace {

std::string macKey(const std::string& mac)
{
    std::string key = mac;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool hasBetterSnr(const ApRecord& candidate, const ApRecord& kept)
{
    return candidate.details.snrDb && (!kept.details.snrDb || *candidate.details.snrDb > *kept.details.snrDb);
}

} // namespace

void OnePerAccessPoint::add(const ApRecord& record)
{
    if (record.details.mac.empty()) {
        m_records.push_back(record);
        return;
    }
    // The new record's index is its future position, valid because push_back follows at once.
    const auto [found, isNew] = m_indexByMac.try_emplace(macKey(record.details.mac), m_records.size());
    if (isNew) {
        m_records.push_back(record);
        return;
    }
    ++m_mergedCount;
    ApRecord& kept = m_records[found->second];
    // Ties keep the earlier record; mergedCount grows even when the newcomer replaces the kept
    // one.
    if (hasBetterSnr(record, kept))
        kept = record;
}

} // namespace tarnivo
