/*
 * Decodes the NetStumbler .ns1 header and its entries from whatever bytes are at hand, without
 * keeping any state between calls. A FieldCursor walks the bytes once per call, and its first
 * short read sets how far into the bytes the read reached. readNs1Entry reads the fields each
 * version has in file order and skips those that are not kept. When the bytes end inside an entry,
 * it reports NeedsMore with that reach, so the caller can wait and read the entry again from its
 * start. A sample with an unknown location source stops the read as Unreadable.
 */
#include "conversion/readers/ns1/Ns1Entries.h"

#include <cstring>

namespace tarnivo {

namespace {

constexpr std::int32_t kNoLocation = 0;
constexpr std::int32_t kGpsLocation = 1;
// Altitudes below this are treated as unknown; the sample's fix then has no altitude.
constexpr double kUnknownAltitudeBelow = -1000;
constexpr int kHighestChannel = 200;

// Reads little-endian fields from the bytes at hand; once a field runs past
// them every later read fails too, and needed tells how many were wanted.
class FieldCursor {
public:
    // bytes must stay alive while the cursor reads them.
    explicit FieldCursor(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    bool skip(std::size_t count) { return take(count) != nullptr; }

    // Each read returns false without touching value once take fails, so a chain of reads joined
    // by && stops at the first short field.
    bool u8(std::uint8_t& value)
    {
        const unsigned char* at = take(1);
        return at && (value = at[0], true);
    }

    bool u32(std::uint32_t& value)
    {
        std::uint64_t wide = 0;
        return little(4, wide) && (value = static_cast<std::uint32_t>(wide), true);
    }

    // The bits are copied unchanged, so 0xFFFFFFC9 reads as -55 dBm.
    bool i32(std::int32_t& value)
    {
        std::uint32_t bits = 0;
        if (!u32(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

    bool u64(std::uint64_t& value) { return little(8, value); }

    // The eight bytes are taken as an IEEE 754 double as they stand.
    bool f64(double& value)
    {
        std::uint64_t bits = 0;
        if (!u64(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

    // A length byte of 0 gives an empty string; at most 255 bytes follow.
    bool str8(std::string& text)
    {
        std::uint8_t length = 0;
        if (!u8(length))
            return false;
        const unsigned char* at = take(length);
        return at && (text.assign(reinterpret_cast<const char*>(at), length), true);
    }

    std::size_t position() const { return m_position; }
    std::size_t needed() const { return m_needed; }

private:
    const unsigned char* take(std::size_t count)
    {
        // Once m_needed is set, every later take fails, so needed keeps the reach of the first
        // field that ran short. m_position never passes the size, so the subtraction cannot wrap.
        if (m_needed != 0 || m_bytes.size() - m_position < count) {
            if (m_needed == 0)
                m_needed = m_position + count;
            return nullptr;
        }
        const auto* at = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_position);
        m_position += count;
        return at;
    }

    bool little(std::size_t count, std::uint64_t& value)
    {
        const unsigned char* at = take(count);
        if (!at)
            return false;
        value = 0;
        // The last byte is read first and ends up most significant, so bytes 01 02 03 04 give
        // 0x04030201.
        for (std::size_t i = count; i-- > 0;)
            value = value << 8 | at[i];
        return true;
    }

    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::size_t m_needed = 0;
};

std::optional<int> channelNumber(std::uint64_t number)
{
    // Numbers outside 1 to 200 give no channel.
    if (number < 1 || number > kHighestChannel)
        return std::nullopt;
    return static_cast<int>(number);
}

// The one channel set in the bits, if exactly one is.
std::optional<int> channelOfBits(std::uint64_t bits)
{
    // x & (x - 1) clears the lowest set bit, so the result is non-zero when more than one bit is
    // set.
    if (bits == 0 || (bits & (bits - 1)) != 0)
        return std::nullopt;
    int channel = 0;
    // The loop counts the shifts down to the set bit, so bit n gives channel n: 0x40 gives 6, and
    // bit 0 gives 0, which channelNumber rejects.
    while (bits >>= 1)
        ++channel;
    return channelNumber(static_cast<std::uint64_t>(channel));
}

// Reads one sample; false when the bytes end inside it or its location
// source is unknown (unreadable is then set).
bool readSample(FieldCursor& cursor, Ns1Sample& sample, bool& unreadable)
{
    std::int32_t locationSource = 0;
    if (!cursor.u64(sample.time) || !cursor.i32(sample.signalDbm) || !cursor.i32(sample.noiseDbm) ||
        !cursor.i32(locationSource))
        return false;
    // Clearing the fix first means a sample with source 0 never keeps an earlier fix.
    sample.fix.reset();
    if (locationSource == kNoLocation)
        return true;
    if (locationSource != kGpsLocation) {
        unreadable = true;
        return false;
    }
    Ns1Fix fix;
    double altitude = 0;
    // Satellites, speed, track, magnetic variation and HDOP say nothing of
    // where the access point is.
    if (!cursor.f64(fix.latitude) || !cursor.f64(fix.longitude) || !cursor.f64(altitude) || !cursor.skip(4 + 4 * 8))
        return false;
    if (altitude >= kUnknownAltitudeBelow)
        fix.altitudeMeters = altitude;
    sample.fix = fix;
    return true;
}

} // namespace

bool isReadableNs1Version(std::uint32_t version)
{
    return version == 1 || version == 6 || version == 8 || version == 11 || version == 12;
}

bool readNs1Header(std::string_view bytes, std::uint32_t& version, std::uint32_t& apCount)
{
    if (bytes.substr(0, kNs1Signature.size()) != kNs1Signature)
        return false;
    FieldCursor cursor(bytes);
    return cursor.skip(kNs1Signature.size()) && cursor.u32(version) && cursor.u32(apCount);
}

Ns1EntryRead readNs1Entry(
    std::string_view bytes, std::uint32_t version, Ns1Entry& entry, std::size_t& consumed, std::size_t& needed)
{
    FieldCursor cursor(bytes);
    // needed counts from the start of bytes, which is where the entry begins.
    const auto needsMore = [&] {
        needed = cursor.needed();
        return Ns1EntryRead::NeedsMore;
    };
    std::uint32_t number = 0;
    // Every field a given version may not write is reset here, so nothing from the previous entry
    // is carried over into this one.
    entry.samples.clear();
    entry.channel.reset();
    entry.firstSeen = 0;
    entry.bestLatitude = 0;
    entry.bestLongitude = 0;
    entry.name.clear();
    entry.dataRate = 0;
    if (!cursor.str8(entry.ssid))
        return needsMore();
    for (std::uint8_t& octet : entry.bssid) {
        if (!cursor.u8(octet))
            return needsMore();
    }
    if (!cursor.i32(entry.maxSignalDbm) || !cursor.i32(entry.minNoiseDbm) || !cursor.i32(entry.maxSnrDb))
        return needsMore();
    if (version <= 6) {
        if (!cursor.u32(number))
            return needsMore();
        // Version 1 writes a channel number and version 6 a bit set, under the same u32.
        entry.channel = version == 1 ? channelNumber(number) : channelOfBits(number);
    }
    // The skipped four bytes are the beacon interval.
    if (!cursor.u32(entry.flags) || !cursor.skip(4))
        return needsMore();
    if (version >= 6) {
        std::uint64_t lastSeen = 0;
        if (!cursor.u64(entry.firstSeen) || !cursor.u64(lastSeen) || !cursor.f64(entry.bestLatitude) ||
            !cursor.f64(entry.bestLongitude) || !cursor.u32(number))
            return needsMore();
        // Each sample is read before it is kept: the count alone grows nothing.
        for (std::uint32_t i = 0; i < number; ++i) {
            Ns1Sample sample;
            bool unreadable = false;
            if (!readSample(cursor, sample, unreadable))
                return unreadable ? Ns1EntryRead::Unreadable : needsMore();
            entry.samples.push_back(sample);
        }
        if (!cursor.str8(entry.name))
            return needsMore();
    }
    if (version >= 8) {
        std::uint64_t channelBits = 0;
        if (!cursor.u64(channelBits) || !cursor.u32(number) || !cursor.skip(4))
            return needsMore();
        // From version 8, a non-zero last channel wins over the channel bits; the skipped four
        // bytes are the IP address.
        entry.channel = number != 0 ? channelNumber(number) : channelOfBits(channelBits);
    }
    if (version >= 11) {
        // The skips pass over minSignal and maxNoise, then ipSubnet and ipMask.
        if (!cursor.skip(8) || !cursor.u32(entry.dataRate) || !cursor.skip(8))
            return needsMore();
    }
    if (version >= 12) {
        // The skip passes over apFlags and then the ieLength bytes. An ieLength beyond the bytes
        // at hand gives NeedsMore and allocates nothing.
        if (!cursor.skip(4) || !cursor.u32(number) || !cursor.skip(number))
            return needsMore();
    }
    // consumed is set only for a whole entry.
    consumed = cursor.position();
    return Ns1EntryRead::Whole;
}

std::optional<std::int64_t> unixSecondsOfFiletime(std::uint64_t filetime)
{
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    constexpr std::uint64_t kSecondsFrom1601To1970 = 11'644'473'600;
    const std::uint64_t seconds = filetime / kTicksPerSecond;
    // 116444736000000000 ticks is 11644473600 seconds, which gives 0, the Unix epoch. Any smaller
    // FILETIME gives nothing, and a partial second is dropped.
    if (filetime == 0 || seconds < kSecondsFrom1601To1970)
        return std::nullopt;
    return static_cast<std::int64_t>(seconds - kSecondsFrom1601To1970);
}

} // namespace tarnivo
