// Writes the fuzzer's seeds of Kismet .kismet logs into FOLDER: the tests'
// sample drive as each schema version writes it, a log of utility meters
// only, and one in write-ahead mode, each small so that mutations reach
// every page.
//
//   write-kismet-corpus FOLDER

#include "tests/support/KismetSampleLog.h"

#include <cstdio>
#include <string>

using namespace tarnivo;

namespace {

bool write(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: write-kismet-corpus FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    bool written = true;
    for (const int version : {4, 5, 8, 9, 10})
        written &= write(
            folder + "/version" + std::to_string(version) + ".kismet", kismetTestLogBytes(kismetSampleLog(version)));
    KismetTestLog meters;
    meters.version = 4;
    meters.devices.push_back({"RTLAMR", "00:00:00:00:1A:01", "AMR Meter", 1'556'000'000, 1'556'000'100, 0, "{}"});
    written &= write(folder + "/meters-only.kismet", kismetTestLogBytes(meters));
    std::string writeAhead = kismetTestLogBytes(kismetSampleLog(9));
    writeAhead[18] = writeAhead[19] = 2;
    written &= write(folder + "/write-ahead.kismet", writeAhead);
    return written ? 0 : 1;
}
