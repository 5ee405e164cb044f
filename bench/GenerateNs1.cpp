// Writes a large NetStumbler .ns1 log (version 12) of the same drive as
// generate-export writes: one entry per access point, at the export's
// position, with two samples with a fix each, as a scanner passing by takes
// them, so that the scanner's own log can be timed against its export.
//
//   generate-ns1 ACCESS_POINTS FILE

#include "bench/Drive.h"

#include <cstdint>
#include <cstring>
#include <string>

using namespace tarnivo;

namespace {

const char* const kNames[] = {"linksys", "default", "NETGEAR", "home network", "", "dlink", "Telstra4F21", "Cafe Guest",
    "BigPond9C21", "HP-Print-4F-LaserJet", "Apartment 12", "wifi", "TPG-8KQX", "Library-Public", "OfficeNet",
    "Skyline Hotel", "MyHome", "airport", "Belkin54g", "Vodafone-3B7A"};

// 2005-03-19 00:00:00 UTC as a FILETIME.
constexpr std::uint64_t kMarch19 = (1'111'190'400ULL + 11'644'473'600ULL) * 10'000'000ULL;

class Ns1Bytes {
public:
    void little(std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            m_bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    void u32(std::uint32_t value) { little(value, 4); }
    void i32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    void f64(double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        little(bits, 8);
    }
    void str8(const char* text)
    {
        m_bytes += static_cast<char>(std::strlen(text));
        m_bytes += text;
    }
    void byte(int value) { m_bytes += static_cast<char>(value); }

    void sample(std::uint64_t time, int signal, double latitude, double longitude)
    {
        little(time, 8);
        i32(signal);
        i32(-95);
        i32(1);
        f64(latitude);
        f64(longitude);
        f64(200);
        u32(7);
        f64(42);
        f64(90);
        f64(0);
        f64(1.2);
    }

    // Writes what is gathered and starts anew.
    bool flush(std::FILE* out)
    {
        const bool written = std::fwrite(m_bytes.data(), 1, m_bytes.size(), out) == m_bytes.size();
        m_bytes.clear();
        return written;
    }

private:
    std::string m_bytes;
};

} // namespace

int main(int argc, char* argv[])
{
    long count = 0;
    std::FILE* out = openGeneratorOutput(argc, argv, "generate-ns1 ACCESS_POINTS FILE", count);
    Ns1Bytes bytes;
    std::fputs("NetS", out);
    bytes.u32(12);
    bytes.u32(static_cast<std::uint32_t>(count));
    Drive drive(47.7111183, -91.0121750);
    for (long i = 0; i < count; ++i) {
        drive.advance();
        const double latitude = drive.shownLatitude(i);
        const double longitude = drive.shownLongitude(i);
        bytes.str8(drive.pick(kNames));
        bytes.byte(0);
        for (int octet = 0; octet < 5; ++octet)
            bytes.byte(drive.randomByte());
        bytes.i32(-76);
        bytes.i32(-100);
        bytes.i32(24);
        bytes.u32(i % 40 == 0 ? 0x0012 : 0x0011);
        bytes.u32(100);
        const std::uint64_t seen = kMarch19 + static_cast<std::uint64_t>(i) * 10'000'000ULL;
        bytes.little(seen, 8);
        bytes.little(seen + 20'000'000ULL, 8);
        bytes.f64(latitude);
        bytes.f64(longitude);
        // Two passes, the second the stronger, both near the best position.
        bytes.u32(latitude == 0 ? 0 : 2);
        if (latitude != 0) {
            bytes.sample(seen, -80, latitude + 0.0001, longitude);
            bytes.sample(seen + 20'000'000ULL, -76, latitude, longitude);
        }
        bytes.str8("");
        bytes.little(std::uint64_t(1) << 6, 8);
        bytes.u32(6);
        bytes.u32(0);
        bytes.i32(-90);
        bytes.i32(-95);
        bytes.u32(540);
        bytes.u32(0);
        bytes.u32(0);
        bytes.u32(0);
        bytes.u32(0);
        if (i % 4096 == 0 && !bytes.flush(out))
            return 1;
    }
    if (!bytes.flush(out))
        return 1;
    return std::fclose(out) == 0 ? 0 : 1;
}
