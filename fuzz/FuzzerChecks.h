#pragma once

// What the log fuzzers check beyond their own reader: the records a reader
// gave, converted as a run converts them, make a page and a document that
// hold for those records (tests/robustness/OutputInvariants.h).

#include "conversion/LogFormat.h"
#include "conversion/LogReadCounts.h"
#include "conversion/PageHeadTemplate.h"
#include "conversion/SummaryConverter.h"
#include "conversion/TextTemplate.h"
#include "tests/robustness/OutputInvariants.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarnivo {

inline void failOn(const char* what, const std::vector<std::string>& faults)
{
    if (faults.empty())
        return;
    std::fprintf(stderr, "%s:\n", what);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "  %s\n", fault.c_str());
    std::abort();
}

// Faults of any log's counts: skipped lines in order, each once.
inline std::vector<std::string> logCountFaults(const LogReadCounts& counts, std::size_t taken)
{
    std::vector<std::string> faults;
    if (counts.records != taken)
        faults.push_back("counted " + std::to_string(counts.records) + " records of " + std::to_string(taken));
    std::size_t previous = 0;
    for (const SkippedLine& line : counts.skipped) {
        if (line.lineNumber < previous || line.lineNumber == 0)
            faults.push_back("skipped line " + std::to_string(line.lineNumber) + " out of order");
        previous = line.lineNumber;
    }
    for (const LeftOutCount& kind : counts.leftOut) {
        if (kind.count == 0 || kind.singular.empty() || kind.plural.empty())
            faults.push_back("left-out kind \"" + kind.singular + "\" is empty");
    }
    return faults;
}

// Converts bytes, which read as format, and checks the outputs against the
// records the reader itself gave.
inline void checkConversion(std::string_view bytes, LogFormat format, const std::vector<ApRecord>& records)
{
    if (logFormatOf(bytes.substr(0, kLogFormatBytes)) != format)
        return;
    constexpr const char* kSite = "file:///usr/share/tarnivo/web";
    static const std::string pageHead = TextTemplate(kPageHeadTemplate, {"@SITE@"}).filled({kSite});
    StringSink page;
    StringSink document;
    SummaryConverter converter(kSite, page, document);
    const LogReadCounts counts = converter.convertExport(std::string(bytes));
    if (!counts.failure.empty())
        return; // the run is dropped: there are no outputs to check
    converter.mapPage().writePageEnd(page);
    converter.earthDocument().writeDocumentEnd(document);
    failOn("map.html", mapPageFaults(page.text(), pageHead, records));
    failOn("GoogleEarth.kml", earthDocumentFaults(document.text(), records));
}

} // namespace tarnivo
