// libFuzzer target: any bytes as a summary export, converted twice into one run as
// two files of a session are, then every output checked. A check that fails
// aborts with its faults, so libFuzzer keeps the input as a finding.

#include "conversion/SummaryConverter.h"
#include "conversion/readers/summary/SummaryExportFormat.h"
#include "fuzz/FuzzerChecks.h"

#include <libxml/parser.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace tarnivo;

namespace {

// The conversion may hold its input, its outputs and their building buffers
// at once, a few times over; anything beyond this grows with something else.
constexpr std::size_t kMemoryPerByte = 8;

bool g_measuring = false;
std::size_t g_peakBytes = 0;

void noteAllocation(const volatile void*, std::size_t)
{
    if (g_measuring)
        g_peakBytes = std::max(g_peakBytes, __sanitizer_get_current_allocated_bytes());
}

void noteRelease(const volatile void*) { }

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
    // The other formats have fuzzers of their own.
    if (!isReadBy(bytes, summaryExportFormat()))
        return 0;

    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    g_peakBytes = before;
    g_measuring = true;
    StringSink page;
    StringSink document;
    SummaryConverter converter(kFuzzedSite, page, document);
    const LogReadCounts first = converter.convertExport(std::string(bytes));
    const LogReadCounts second = converter.convertExport(std::string(bytes));
    converter.mapPage().writePageEnd(page);
    converter.earthDocument().writeDocumentEnd(document);
    g_measuring = false;

    const std::size_t grown = g_peakBytes - before;
    const std::size_t allowed = kMemoryPerByte * (size + page.size() + document.size());
    if (grown > allowed)
        failOn("memory",
            {"grew by " + std::to_string(grown) + " bytes for " + std::to_string(size) + " bytes in and " +
                std::to_string(page.size() + document.size()) + " out"});

    failOn("counts of the first conversion", readCountFaults(bytes, first));
    failOn("counts of the second conversion", readCountFaults(bytes, second));
    const std::vector<ApRecord> taken = recordsOfExport(bytes);
    std::vector<ApRecord> records = taken;
    records.insert(records.end(), taken.begin(), taken.end());
    failOn("map.html", mapPageFaults(page.text(), fuzzedPageHead(), records));
    failOn("GoogleEarth.kml", earthDocumentFaults(document.text(), records));
    return 0;
}
