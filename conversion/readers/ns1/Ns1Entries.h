#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

/* NetStumbler's own log, the .ns1 file the scanner saves while it runs.
 *
 * Little-endian integers and IEEE 754 doubles, no padding. str8 is a length
 * byte and that many bytes of the logging system's code page. FILETIME is a
 * u64 of 100-nanosecond ticks since 1601-01-01 UTC, 0 when unknown.
 *
 *   "NetS"  u32 version  u32 apCount  apCount entries:
 *
 *   str8 ssid  6 bytes bssid  i32 maxSignal  i32 minNoise  i32 maxSnr
 *   u32 channel (version 1 only) | u32 channelBits (version 6 only)
 *   u32 flags (0x0002 ad-hoc, 0x0010 privacy)  u32 beaconInterval
 *   -- version 1 ends here --
 *   FILETIME firstSeen  FILETIME lastSeen  f64 bestLat  f64 bestLon
 *   u32 dataCount  dataCount samples  str8 name
 *   -- version 6 ends here --
 *   u64 channelBits  u32 lastChannel  u32 ipAddress          (from 8)
 *   i32 minSignal  i32 maxNoise  u32 dataRate (100 kbit/s)
 *   u32 ipSubnet  u32 ipMask                                  (from 11)
 *   u32 apFlags  u32 ieLength  ieLength bytes                 (from 12)
 *
 *   a sample: FILETIME time  i32 signal  i32 noise  i32 locationSource,
 *   then, when locationSource is 1, f64 latitude  f64 longitude
 *   f64 altitude (below -1000: unknown)  u32 satellites  f64 speed
 *   f64 track  f64 magneticVariation  f64 hdop
 *
 * Signal and noise are dBm; bestLat and bestLon are 0 when there was no
 * fix, south and west negative. Versions 1, 6, 8, 11 and 12 were released;
 * the others cannot be read with confidence. A locationSource other than 0
 * or 1 leaves the size of the rest unknown.
 *
 * Counts and lengths come from the file: nothing is allocated or looped on
 * the strength of one, only on bytes that are there.
 */

struct Ns1Fix {
    double latitude = 0;
    double longitude = 0;
    std::optional<double> altitudeMeters;
};

struct Ns1Sample {
    std::uint64_t time = 0; // FILETIME
    std::int32_t signalDbm = 0;
    std::int32_t noiseDbm = 0;
    std::optional<Ns1Fix> fix;
};

struct Ns1Entry {
    std::string ssid; // the bytes as stored, in the system's code page
    std::array<std::uint8_t, 6> bssid {};
    std::int32_t maxSignalDbm = 0;
    std::int32_t minNoiseDbm = 0;
    std::int32_t maxSnrDb = 0;
    std::uint32_t flags = 0;
    // The channel as the version tells it: version 1's channel, version 6's
    // channel bits when one is set, later versions' last channel.
    std::optional<int> channel;
    std::uint64_t firstSeen = 0; // FILETIME
    double bestLatitude = 0;
    double bestLongitude = 0;
    std::vector<Ns1Sample> samples;
    std::string name; // the access point's own name, code page bytes
    std::uint32_t dataRate = 0; // 100 kbit/s; 0 when unknown or before version 11
};

inline constexpr std::string_view kNs1Signature = "NetS";
inline constexpr std::size_t kNs1HeaderBytes = 12;

// True for the versions the scanner's releases wrote.
bool isReadableNs1Version(std::uint32_t version);

// Reads the header: false when bytes hold fewer than kNs1HeaderBytes or do
// not begin with the signature.
bool readNs1Header(std::string_view bytes, std::uint32_t& version, std::uint32_t& apCount);

enum class Ns1EntryRead {
    Whole, // entry holds it, and consumed its size
    NeedsMore, // bytes end inside it: at least needed bytes are wanted
    Unreadable, // a sample's location source is neither 0 nor 1
};

// Reads the entry at the start of bytes. entry is overwritten; its sample
// vector keeps its room for the next entry.
Ns1EntryRead readNs1Entry(
    std::string_view bytes, std::uint32_t version, Ns1Entry& entry, std::size_t& consumed, std::size_t& needed);

// Unix seconds of a FILETIME; nothing for 0 or a time before 1970.
std::optional<std::int64_t> unixSecondsOfFiletime(std::uint64_t filetime);

} // namespace tarnivo
