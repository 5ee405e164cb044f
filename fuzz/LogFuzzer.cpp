// libFuzzer target over every format the readers' table holds: any bytes
// go through the one door, as a file given to Tarnivo does.
//
// - Bytes that no reader takes are refused before a record is handed on.
// - Bytes a reader takes: its counts and records hold together, every
//   sighting follows its access point's record, every record's coordinates
//   are in range; read in small pieces, whose size the input's last byte
//   gives, it fails alike and, when whole, hands on the same records and
//   sightings.
// - Converted twice into one run, as two files of a session are, the
//   outputs hold for the records taken (for a summary export, for those of
//   the checks' own reading of it) within a bound of memory.
// A check that fails aborts with its faults, so libFuzzer keeps the input
// as a finding.

#include "conversion/Conversion.h"
#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/default/DefaultOutputs.h"
#include "conversion/builders/default/PageHeadTemplate.h"
#include "conversion/model/RecordFields.h"
#include "conversion/readers/LogFormats.h"
#include "conversion/readers/LogReader.h"
#include "conversion/readers/summary/SummaryExportFormat.h"
#include "tests/checks/OutputInvariants.h"

#include <libxml/parser.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

using namespace tarnivo;

namespace {

constexpr const char* kFuzzedSite = "file:///usr/share/tarnivo/web";

// The conversion may hold its input, its outputs and their building buffers
// at once, a few times over, beside a fixed amount whatever the size (the
// page cache and the checks of the database a .kismet log is); anything
// beyond this grows with something else.
constexpr std::size_t kMemoryPerByte = 8;
constexpr std::size_t kFixedMemoryBytes = 512 * 1024;

bool g_measuring = false;
std::size_t g_peakBytes = 0;

void noteAllocation(const volatile void*, std::size_t)
{
    if (g_measuring)
        g_peakBytes = std::max(g_peakBytes, __sanitizer_get_current_allocated_bytes());
}

void noteRelease(const volatile void*) { }

void failOn(const char* what, const std::vector<std::string>& faults)
{
    if (faults.empty())
        return;
    std::fprintf(stderr, "%s:\n", what);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "  %s\n", fault.c_str());
    std::abort();
}

// What one read of a log handed on, in order.
struct LogRead {
    LogReadCounts counts;
    std::vector<ApRecord> records;
    std::vector<std::string> events;
    std::vector<std::string> faults;
    std::unordered_set<std::string> macsHanded; // of the records
};

LogRead read(const LogFormatReader& reader, std::string_view bytes, std::size_t pieceBytes, bool sightingsKept = false)
{
    LogRead read;
    ReadTargets targets {[&](ApRecord& record) {
                             read.records.push_back(record);
                             read.macsHanded.insert(record.details.mac);
                             read.events.push_back("record " + record.Latitude + ' ' + record.Longitude + ' ' +
                                 record.Ssid + ' ' + record.MacText);
                         },
        [&](const ApDetails& accessPoint, const Sighting& sighting) {
            const std::string& mac = accessPoint.mac;
            if (read.macsHanded.count(mac) == 0)
                read.faults.push_back("a sighting of " + mac + " follows no record of its access point");
            read.events.push_back("sighting " + mac + ' ' + std::to_string(sighting.place.latitude) + ' ' +
                std::to_string(sighting.place.longitude) + ' ' + std::to_string(sighting.signalDbm.value_or(0)));
        },
        {}};
    targets.sightingsKept = sightingsKept;
    const std::unique_ptr<LogStream> stream = reader.open(targets, bytes.size());
    for (std::size_t done = 0; done < bytes.size(); done += pieceBytes) {
        if (!stream->feed(bytes.substr(done, pieceBytes)))
            break;
    }
    read.counts = stream->finish();
    return read;
}

// Each record's coordinates are signed decimal degrees in range, and its
// MAC text ends in the space every format's record carries.
std::vector<std::string> recordFaults(const std::vector<ApRecord>& records)
{
    std::vector<std::string> faults;
    for (const ApRecord& record : records) {
        std::string value;
        bool isZero = false;
        const bool latitude = readSignedDegrees(record.Latitude, 90, value, isZero) && value == record.Latitude;
        const bool longitude = readSignedDegrees(record.Longitude, 180, value, isZero) && value == record.Longitude;
        if (!latitude || !longitude)
            faults.push_back("coordinates " + record.Latitude + ", " + record.Longitude + " out of range");
        if (record.MacText.empty() || record.MacText.back() != ' ')
            faults.push_back("MAC text of " + record.details.networkName + " malformed");
    }
    return faults;
}

// A taker that keeps every sighting may be handed them in another order,
// but not other ones.
std::vector<std::string> keptSightingsFaults(const LogRead& whole, LogRead kept)
{
    std::vector<std::string> events = whole.events;
    std::sort(events.begin(), events.end());
    std::sort(kept.events.begin(), kept.events.end());
    if (kept.counts.failure != whole.counts.failure || kept.events != events)
        return {"handed on other records or sightings to a taker that keeps sightings"};
    return {};
}

std::vector<std::string> streamingFaults(const LogRead& whole, const LogRead& pieces)
{
    std::vector<std::string> faults;
    // expat may name a broken byte sequence differently when it is cut in
    // two, so only failing or not must agree.
    if (pieces.counts.failure.empty() != whole.counts.failure.empty())
        faults.push_back(
            "failed with \"" + pieces.counts.failure + "\" in pieces, \"" + whole.counts.failure + "\" whole");
    if (whole.counts.failure.empty() && pieces.events != whole.events)
        faults.push_back("handed on other records or sightings in pieces than whole");
    return faults;
}

void checkRefused(std::string_view bytes)
{
    std::size_t records = 0;
    const LogReadCounts counts = readLog(std::string(bytes), [&](ApRecord&) { ++records; });
    if (counts.failure.empty() || records != 0)
        failOn("refusal", {"bytes no reader takes were not refused before any record"});
}

// Converts bytes twice into one run and checks its outputs hold for the
// records of one reading, twice over.
void checkConversion(std::string_view bytes, const LogFormatReader& reader, const std::vector<ApRecord>& taken)
{
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    g_peakBytes = before;
    g_measuring = true;
    StringSink page;
    StringSink document;
    DefaultOutputs outputs(kFuzzedSite, page, document);
    Conversion conversion(outputs);
    const LogReadCounts first = conversion.convertLog(std::string(bytes));
    const LogReadCounts second = conversion.convertLog(std::string(bytes));
    conversion.finish();
    g_measuring = false;
    if (!first.failure.empty())
        return; // the run is dropped: there are no outputs to check

    const std::size_t grown = g_peakBytes - before;
    const std::size_t allowed = kFixedMemoryBytes + kMemoryPerByte * (bytes.size() + page.size() + document.size());
    if (grown > allowed)
        failOn("memory",
            {"grew by " + std::to_string(grown) + " bytes for " + std::to_string(bytes.size()) + " bytes in and " +
                std::to_string(page.size() + document.size()) + " out"});

    std::vector<ApRecord> once = taken;
    if (&reader == &summaryExportFormat()) {
        failOn("counts of the first conversion", readCountFaults(bytes, first));
        failOn("counts of the second conversion", readCountFaults(bytes, second));
        once = recordsOfExport(bytes);
    }
    std::vector<ApRecord> records = once;
    records.insert(records.end(), once.begin(), once.end());
    static const std::string pageHead = TextTemplate(kPageHeadTemplate, {"@SITE@"}).filled({kFuzzedSite});
    failOn("map.html", mapPageFaults(page.text(), pageHead, records));
    failOn("GoogleEarth.kml", earthDocumentFaults(document.text(), records));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xmlInitParser();
    __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteRelease);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LogFormatReader* reader = identifyLog(bytes.substr(0, kIdentifyBytes), {}).reader;
    if (!reader) {
        checkRefused(bytes);
        return 0;
    }

    const LogRead whole = read(*reader, bytes, std::max<std::size_t>(size, 1));
    failOn("counts", logCountFaults(whole.counts, whole.records.size()));
    failOn("order", whole.faults);
    failOn("records", recordFaults(whole.records));
    const LogRead pieces = read(*reader, bytes, size == 0 ? 1 : data[size - 1] % 13 + 1);
    failOn("streaming", streamingFaults(whole, pieces));
    const LogRead kept = read(*reader, bytes, std::max<std::size_t>(size, 1), true);
    failOn("order", kept.faults);
    failOn("kept sightings", keptSightingsFaults(whole, kept));

    checkConversion(bytes, *reader, whole.records);
    return 0;
}
