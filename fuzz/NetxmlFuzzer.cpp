// libFuzzer target: any bytes as a Kismet netxml log. Read whole and read in
// two pieces, split where the input says, it must fail in both or neither
// and give the same records; a conversion's outputs must hold for its records.

#include "conversion/readers/netxml/NetxmlFormat.h"
#include "conversion/readers/netxml/NetxmlReader.h"
#include "fuzz/FuzzerChecks.h"

#include <libxml/parser.h>

#include <cstdint>

using namespace tarnivo;

namespace {

std::string recordText(const ApRecord& record)
{
    return record.Latitude + ' ' + record.Longitude + ' ' + record.Ssid + ' ' + record.MacText;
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
    std::vector<ApRecord> records;
    const LogReadCounts whole = readNetxml(bytes, [&](ApRecord& record) { records.push_back(record); });
    failOn("counts", logCountFaults(whole, records.size()));

    std::vector<std::string> streamed;
    NetxmlReader reader([&](ApRecord& record) { streamed.push_back(recordText(record)); });
    const std::size_t split = size == 0 ? 0 : data[0] * size / 256;
    if (reader.feed(bytes.substr(0, split), false))
        reader.feed(bytes.substr(split), true);
    std::vector<std::string> faults;
    // expat may name a broken byte sequence differently
    // when it is cut in two, so only failing or not must agree.
    if (reader.counts().failure.empty() != whole.failure.empty())
        faults.push_back("failed with \"" + reader.counts().failure + "\" in pieces, \"" + whole.failure + "\" whole");
    std::vector<std::string> expected;
    for (const ApRecord& record : records)
        expected.push_back(recordText(record));
    if (whole.failure.empty() && streamed != expected)
        faults.push_back("took other records in pieces than whole");
    failOn("streaming", faults);

    checkConversion(bytes, netxmlFormat(), records);
    return 0;
}
