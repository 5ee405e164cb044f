#pragma once

#include "conversion/ApRecord.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarnivo {

// Keeps one record per access point, across records and files: of the
// records with the same MAC, the one with the best SNR, else the first.
// A record with an SNR beats one without. The kept records stay in the
// order in which their access points first appeared; records without a MAC
// are all kept. MACs are compared without regard to case.
class OnePerAccessPoint {
public:
    void add(const ApRecord& record);

    const std::vector<ApRecord>& records() const { return m_records; }
    // How many records were merged into another one.
    std::size_t mergedCount() const { return m_mergedCount; }

private:
    std::vector<ApRecord> m_records;
    std::unordered_map<std::string, std::size_t> m_indexByMac;
    std::size_t m_mergedCount = 0;
};

} // namespace tarnivo
