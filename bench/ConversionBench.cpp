// Measures the conversion core alone: an export already in memory converted
// into the page and the Earth document, both kept in memory.
//
//   conversion-bench FILE

#include "conversion/Conversion.h"
#include "conversion/builders/default/DefaultOutputs.h"
#include "conversion/readers/FileReading.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

using namespace tarnivo;

// Reads FILE whole into memory, then times only the conversion: creating two in-memory sinks and
// the default outputs, converting the bytes and finishing, until both sinks' sizes are taken. It
// prints the record count, megabytes in and out (1e6 bytes each), seconds, throughput in megabytes
// and records per second, and peak resident size as ru_maxrss divided by 1024. A wrong argument
// count returns 2 and a read failure returns 1.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: conversion-bench FILE\n");
        return 2;
    }
    std::string bytes;
    if (const Failure failure = readWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "%s: %s\n", failure.path.c_str(), failure.reason.c_str());
        return 1;
    }
    const double megabytes = static_cast<double>(bytes.size()) / 1e6;

    const auto start = std::chrono::steady_clock::now();
    StringSink page;
    StringSink document;
    DefaultOutputs outputs("https://maps.example.net", page, document);
    Conversion conversion(outputs);
    const LogReadCounts counts = conversion.convertLog(std::move(bytes));
    conversion.finish();
    const std::size_t outputBytes = page.size() + document.size();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "core   %9zu records  %7.1f MB in  %7.1f MB out  %6.3f s  %7.1f MB/s  %10.0f records/s  "
        "peak %7.1f MB\n",
        counts.records, megabytes, static_cast<double>(outputBytes) / 1e6, seconds, megabytes / seconds,
        static_cast<double>(counts.records) / seconds, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
