#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tarnivo {

// Writes NetStumbler .ns1 logs from their layout (conversion/readers/ns1/
// Ns1Entries.h), field by field for each version, for the tests, the
// fuzzer's seeds and the benchmarks' generator: no real .ns1 file may be
// kept in the tree.

struct Ns1TestFix {
    double latitude = 0;
    double longitude = 0;
    double altitude = -1'000'000; // unknown
};

struct Ns1TestSample {
    std::uint64_t time = 0; // FILETIME
    std::int32_t signal = -70;
    std::int32_t noise = -95;
    std::optional<Ns1TestFix> fix;
    std::int32_t locationSource = -1; // -1: 1 with a fix, 0 without
};

struct Ns1TestEntry {
    std::string ssid;
    std::array<std::uint8_t, 6> bssid {0x00, 0x0d, 0x88, 0x8d, 0x16, 0x4f};
    std::int32_t maxSignal = -52;
    std::int32_t minNoise = -96;
    std::int32_t maxSnr = 44;
    std::uint32_t channel = 6; // as version 1 writes it; later versions write it as bits and last channel
    std::uint32_t flags = 0x0001;
    std::uint64_t firstSeen = 0;
    double bestLatitude = 0;
    double bestLongitude = 0;
    std::vector<Ns1TestSample> samples;
    std::string name;
    std::uint32_t dataRate = 110;
    std::string informationElements;
};

class Ns1Writer {
public:
    // A log of version holding entries, whose header counts apCount of them
    // (by default, as many as there are).
    static std::string file(
        std::uint32_t version, const std::vector<Ns1TestEntry>& entries, std::optional<std::uint32_t> apCount = {})
    {
        std::string bytes = header(version, apCount.value_or(static_cast<std::uint32_t>(entries.size())));
        for (const Ns1TestEntry& entry : entries)
            bytes += entryBytes(version, entry);
        return bytes;
    }

    // A log written piece by piece, as a generator of large ones writes it:
    // the header, then each entry.
    static std::string header(std::uint32_t version, std::uint32_t apCount)
    {
        Ns1Writer writer;
        writer.m_bytes = "NetS";
        writer.u32(version);
        writer.u32(apCount);
        return writer.m_bytes;
    }

    static std::string entryBytes(std::uint32_t version, const Ns1TestEntry& entry)
    {
        Ns1Writer writer;
        writer.entry(version, entry);
        return writer.m_bytes;
    }

    // A FILETIME of Unix seconds.
    static constexpr std::uint64_t filetime(std::uint64_t unixSeconds)
    {
        return (unixSeconds + 11'644'473'600ULL) * 10'000'000ULL;
    }

private:
    void entry(std::uint32_t version, const Ns1TestEntry& entry)
    {
        str8(entry.ssid);
        m_bytes.append(reinterpret_cast<const char*>(entry.bssid.data()), entry.bssid.size());
        i32(entry.maxSignal);
        i32(entry.minNoise);
        i32(entry.maxSnr);
        if (version == 1)
            u32(entry.channel);
        if (version == 6)
            u32(1U << entry.channel);
        u32(entry.flags);
        u32(100); // beacon interval
        if (version < 6)
            return;
        u64(entry.firstSeen);
        u64(entry.firstSeen);
        f64(entry.bestLatitude);
        f64(entry.bestLongitude);
        u32(static_cast<std::uint32_t>(entry.samples.size()));
        for (const Ns1TestSample& sample : entry.samples)
            this->sample(sample);
        str8(entry.name);
        if (version < 8)
            return;
        u64(std::uint64_t(1) << entry.channel);
        u32(entry.channel);
        u32(0); // IP address
        if (version < 11)
            return;
        i32(entry.maxSignal - 20);
        i32(entry.minNoise + 5);
        u32(entry.dataRate);
        u32(0);
        u32(0);
        if (version < 12)
            return;
        u32(0); // the scanner's own flags
        u32(static_cast<std::uint32_t>(entry.informationElements.size()));
        m_bytes += entry.informationElements;
    }

    void sample(const Ns1TestSample& sample)
    {
        u64(sample.time);
        i32(sample.signal);
        i32(sample.noise);
        i32(sample.locationSource != -1 ? sample.locationSource : sample.fix ? 1 : 0);
        if (!sample.fix)
            return;
        f64(sample.fix->latitude);
        f64(sample.fix->longitude);
        f64(sample.fix->altitude);
        u32(7); // satellites
        f64(42.5); // speed
        f64(90); // track
        f64(0); // magnetic variation
        f64(1.2); // HDOP
    }

    void little(std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            m_bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    void u32(std::uint32_t value) { little(value, 4); }
    void i32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    void u64(std::uint64_t value) { little(value, 8); }
    void f64(double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        u64(bits);
    }
    void str8(const std::string& text)
    {
        m_bytes += static_cast<char>(text.size());
        m_bytes += text;
    }

    std::string m_bytes;
};

} // namespace tarnivo
