#pragma once

// What the fuzzers share beyond the output checks themselves
// (tests/checks/OutputInvariants.h): the site their pages load from, the
// abort that makes libFuzzer keep an input whose outputs fail a check, and
// the conversion of records any reader gave.

#include "conversion/SummaryConverter.h"
#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/default/PageHeadTemplate.h"
#include "conversion/readers/LogFormats.h"
#include "conversion/readers/LogReadCounts.h"
#include "tests/checks/OutputInvariants.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarnivo {

inline constexpr const char* kFuzzedSite = "file:///usr/share/tarnivo/web";

// The page head that every page converted for kFuzzedSite begins with.
inline const std::string& fuzzedPageHead()
{
    static const std::string head = TextTemplate(kPageHeadTemplate, {"@SITE@"}).filled({kFuzzedSite});
    return head;
}

inline void failOn(const char* what, const std::vector<std::string>& faults)
{
    if (faults.empty())
        return;
    std::fprintf(stderr, "%s:\n", what);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "  %s\n", fault.c_str());
    std::abort();
}

// True when bytes are reader's to read.
inline bool isReadBy(std::string_view bytes, const LogFormatReader& reader)
{
    return identifyLog(bytes, {}).reader == &reader;
}

// Converts bytes, when they are reader's to read, and checks the outputs
// against the records the reader itself gave.
inline void checkConversion(std::string_view bytes, const LogFormatReader& reader, const std::vector<ApRecord>& records)
{
    if (!isReadBy(bytes, reader))
        return;
    StringSink page;
    StringSink document;
    SummaryConverter converter(kFuzzedSite, page, document);
    const LogReadCounts counts = converter.convertExport(std::string(bytes));
    if (!counts.failure.empty())
        return; // the run is dropped: there are no outputs to check
    converter.mapPage().writePageEnd(page);
    converter.earthDocument().writeDocumentEnd(document);
    failOn("map.html", mapPageFaults(page.text(), fuzzedPageHead(), records));
    failOn("GoogleEarth.kml", earthDocumentFaults(document.text(), records));
}

} // namespace tarnivo
