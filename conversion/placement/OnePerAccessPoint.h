#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/Sighting.h"
#include "conversion/model/SightingLists.h"
#include "conversion/placement/PackedRecords.h"
#include "conversion/placement/Placement.h"
#include "conversion/placement/TransmitterIndex.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnivo {

// Keeps one record per access point, across records and files: every
// record with the same MAC (in any spelling: MacAddress.h) and layer is a
// sighting of one access point (or device, or tower), placed by the rule
// (Placement.h). The record kept is the one with the best signal, or with
// the Snr rule the one with the best SNR (a record with an SNR beats one
// without); else the first. Its details
// then tell how many sightings there were, the earliest and latest time
// among them, and their greatest distance from the placed point.
//
// The kept records stay in the order in which their access points first
// appeared; records without a MAC are all kept as they are. They are held
// packed (PackedRecords.h), with the one number that the rule compares
// beside each, since a drive of a million access points holds a million of
// them until its last log is read.
class OnePerAccessPoint {
public:
    explicit OnePerAccessPoint(PlacementRule rule);

    void add(const ApRecord& record);
    // sighting: sightingOf(record), when the caller has it already.
    void add(const ApRecord& record, const std::optional<Sighting>& sighting);
    // A sighting that a log gives beside its records, as a NetStumbler .ns1
    // gives every sample with a fix right after its access point's record:
    // the samples then stand for that record's own place, which is one of
    // them. A sighting of a MAC without a record is not placed.
    void addSighting(const std::string& mac, const Sighting& sighting);
    // Takes a placed record, with sightingOf(record) as it now stands.
    using PlacedTaker = std::function<void(ApRecord& record, const std::optional<Sighting>& at)>;
    // Places every access point and hands its record to `take`, in order;
    // call once, after the last record. A record is let go once it is
    // handed on, so that what the outputs build grows as the held records
    // shrink.
    void place(const PlacedTaker& take);
    // How many records there are to place, or were.
    std::size_t count() const { return m_records.size(); }

private:
    // What the rule compares: the signal, or with the Snr rule the SNR.
    std::optional<int> strengthOf(const ApRecord& record) const;
    // own: sightingOf(record). Whether the record was moved from it.
    bool placeAccessPoint(
        ApRecord& record, const std::optional<Sighting>& own, const std::vector<Sighting>& sightings) const;

    PlacementRule m_rule;
    PackedRecords m_records;
    std::deque<std::optional<int>> m_strengths; // of each record of m_records
    // Beside each record of m_records; none for a record without a MAC.
    SightingLists m_sightings;
    TransmitterIndex m_indexByTransmitter;
    // The access point whose last sighting is the place of the record added
    // last, until a sighting given beside it takes that place.
    std::optional<std::size_t> m_recordSightingOf;
    // The address of the last sighting given, and the index of its access
    // point, if any: what the next sighting of that address finds. Empty
    // after a record, which may make an index for it.
    std::string m_sightingMac;
    std::optional<std::size_t> m_sightingIndex;
};

} // namespace tarnivo
