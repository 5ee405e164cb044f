// libFuzzer target: any bytes as NetStumbler's .ns1 log. Read whole and in
// small pieces, whose size the input's first byte gives, it must give the
// same records, sightings, failure and damage; every sighting follows its
// access point's record; a conversion's outputs must hold for its records.

#include "conversion/readers/ns1/Ns1Format.h"
#include "fuzz/FuzzerChecks.h"

#include <libxml/parser.h>

#include <cstdint>

using namespace tarnivo;

namespace {

// One reading's result: the counts that finish() gave, each record taken, and every record and
// sighting as text in the order it came, so that two readings compare by plain equality, plus the
// order faults found while reading.
struct Ns1Read {
    LogReadCounts counts;
    std::vector<ApRecord> records;
    std::vector<std::string> events;
    std::vector<std::string> faults;
};

// Feeds bytes in pieces of pieceBytes (the last may be shorter) and stops at the first feed that
// returns false. finish() is still called either way, so the counts carry the failure and damage.
// pieceBytes must not be zero, or the loop never moves on.
Ns1Read read(std::string_view bytes, std::size_t pieceBytes)
{
    Ns1Read read;
    const ReadTargets targets {[&](ApRecord& record) {
                                   read.records.push_back(record);
                                   read.events.push_back("record " + record.Latitude + ' ' + record.Longitude + ' ' +
                                       record.Ssid + ' ' + record.MacText);
                               },
        [&](const std::string& mac, const Sighting& sighting) {
            // A sighting must carry the MAC of the record handed on just before it, not merely of
            // some earlier record.
            if (read.records.empty() || read.records.back().details.mac != mac)
                read.faults.push_back("a sighting of " + mac + " follows no record of its access point");
            // A sighting without a signal is written as 0, so it can't be told apart from a 0 dBm
            // reading here.
            read.events.push_back("sighting " + mac + ' ' + std::to_string(sighting.place.latitude) + ' ' +
                std::to_string(sighting.place.longitude) + ' ' + std::to_string(sighting.signalDbm.value_or(0)));
        },
        {}};
    // The format is told the total size before any bytes arrive, so both readings open it with the
    // same size.
    const std::unique_ptr<LogStream> stream = ns1Format().open(targets, bytes.size());
    for (std::size_t done = 0; done < bytes.size(); done += pieceBytes) {
        if (!stream->feed(bytes.substr(done, pieceBytes)))
            break;
    }
    read.counts = stream->finish();
    return read;
}

std::vector<std::string> countFaults(const Ns1Read& whole)
{
    std::vector<std::string> faults = logCountFaults(whole.counts, whole.records.size());
    // A failed whole reading must leave neither records nor damage behind.
    if (!whole.counts.failure.empty() && (!whole.counts.damage.empty() || !whole.records.empty()))
        faults.push_back("failed as a whole, yet gave records or damage");
    if (whole.counts.records > whole.counts.lines)
        faults.push_back("more records than entries");
    return faults;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xmlInitParser();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // One piece holds the whole input; the max keeps the step at 1 for empty input, so the loop
    // still ends.
    const Ns1Read whole = read(bytes, std::max<std::size_t>(size, 1));
    failOn("counts", countFaults(whole));
    failOn("order", whole.faults);

    // The piece size comes from the last byte, from 1 to 13 bytes: a last byte of 25 gives 25 % 13
    // + 1 = 13, and 12 gives 1.
    const Ns1Read pieces = read(bytes, size == 0 ? 1 : data[size - 1] % 13 + 1);
    std::vector<std::string> faults;
    if (pieces.events != whole.events)
        faults.push_back("handed on other records or sightings in pieces than whole");
    // Unlike the netxml check, the failure and damage texts must match exactly, not just whether
    // they are empty.
    if (pieces.counts.failure != whole.counts.failure || pieces.counts.damage != whole.counts.damage)
        faults.push_back("ended as \"" + pieces.counts.failure + pieces.counts.damage + "\" in pieces, \"" +
            whole.counts.failure + whole.counts.damage + "\" whole");
    failOn("streaming", faults);

    // The conversion is checked against the records of the whole reading.
    checkConversion(bytes, ns1Format(), whole.records);
    return 0;
}
