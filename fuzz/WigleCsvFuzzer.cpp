// libFuzzer target: any bytes as a WiGLE CSV log. The reader's counts and
// records must hold together, and a conversion's outputs must hold for the
// records it took.

#include "conversion/model/RecordFields.h"
#include "conversion/readers/wigle/WigleCsvFormat.h"
#include "conversion/readers/wigle/WigleCsvReader.h"
#include "fuzz/FuzzerChecks.h"

#include <libxml/parser.h>

#include <cstdint>

using namespace tarnivo;

namespace {

// Each record's coordinates are signed decimal degrees in range; its SSID
// token holds no space or "-" and is "nullid" for a hidden network (a name
// of only spaces and dashes leaves it empty, as a summary export's does).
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
        const bool hidden = record.details.networkName.empty();
        const bool token = hidden ? record.Ssid == "nullid" : record.Ssid.find_first_of(" -") == std::string::npos;
        if (!token || record.MacText.empty() || record.MacText.back() != ' ')
            faults.push_back("SSID token or MAC text of " + record.details.networkName + " malformed");
    }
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
    std::vector<ApRecord> records;
    const LogReadCounts counts = readWigleCsv(bytes, [&](ApRecord& record) { records.push_back(record); });
    failOn("counts", logCountFaults(counts, records.size()));
    failOn("records", recordFaults(records));
    checkConversion(bytes, wigleCsvFormat(), records);
    return 0;
}
