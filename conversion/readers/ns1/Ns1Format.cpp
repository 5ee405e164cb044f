/*
 * Turns an .ns1 log, fed in pieces, into records and optional sightings. Ns1Stream buffers the
 * pieces, reads the 12-byte header once, and then reads whole entries with readNs1Entry until
 * apCount entries have been read. Each entry becomes one record placed at its best position, or at
 * its strongest sampled fix when there is no best position. Ns1Format names and recognises the
 * format and opens a stream; ns1Format hands out the one shared instance.
 */
#include "conversion/readers/ns1/Ns1Format.h"

#include "conversion/model/LoggedTime.h"
#include "conversion/model/MacAddress.h"
#include "conversion/model/RecordFields.h"
#include "conversion/model/TextEncoding.h"
#include "conversion/readers/ns1/Ns1Entries.h"

#include <algorithm>
#include <cmath>

namespace tarnivo {

namespace {

constexpr std::uint32_t kAdHocFlag = 0x0002;
constexpr std::uint32_t kPrivacyFlag = 0x0010;
// 10000-01-01, in Unix seconds: ISO 8601 years have four digits.
constexpr std::int64_t kYear10000 = 253'402'300'800;

bool isPosition(double latitude, double longitude)
{
    // 0,0 is how the log marks no fix, so it is not taken as a position.
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
        std::fabs(longitude) <= 180 && (latitude != 0 || longitude != 0);
}

// Degrees to seven places, as the scanner's exports write them, from the
// value in ten-millionths: quicker than formatting a double, and exact for
// any degrees up to 180.
std::string degreesText(double degrees)
{
    // -33.8688 scales to 338688000. Its last seven digits, 8688000, become the fraction and the 33
    // left over becomes the integer part, giving "-33.8688000". The 24-byte buffer holds any long
    // long's digits plus the point and sign.
    long long scaled = std::llround(std::fabs(degrees) * 1e7);
    char text[24];
    char* end = text + sizeof text;
    char* at = end;
    for (int digit = 0; digit < 7; ++digit, scaled /= 10)
        *--at = static_cast<char>('0' + scaled % 10);
    *--at = '.';
    do {
        *--at = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    // No sign for a value that rounds to 0, which has none on the map.
    if (degrees < 0 &&
        std::string_view(at, static_cast<std::size_t>(end - at)).find_first_not_of("0.") != std::string_view::npos)
        *--at = '-';
    return std::string(at, end);
}

// The sample with a fix and the strongest signal, the first of equals.
const Ns1Sample* strongestFix(const std::vector<Ns1Sample>& samples)
{
    const Ns1Sample* strongest = nullptr;
    for (const Ns1Sample& sample : samples) {
        if (sample.fix && isPosition(sample.fix->latitude, sample.fix->longitude) &&
            (!strongest || sample.signalDbm > strongest->signalDbm))
            strongest = &sample;
    }
    return strongest;
}

class Ns1Stream : public LogStream {
public:
    Ns1Stream(const ReadTargets& targets, std::size_t totalBytes)
        : m_targets(targets)
        , m_totalBytes(totalBytes)
    {
    }

    bool feed(std::string_view piece) override
    {
        if (m_done)
            return false;
        m_pending.append(piece);
        m_bytesSeen += piece.size();
        if (m_targets.progress)
            m_targets.progress(m_bytesSeen, std::max(m_totalBytes, m_bytesSeen));
        // m_readAgainAt starts at 0, so the first piece is always read; after that, pieces are
        // only buffered until enough bytes are at hand.
        if (m_pending.size() - m_offset < m_readAgainAt)
            return true;
        return readAvailable(false);
    }

    LogReadCounts finish() override
    {
        // finish reads whatever is still buffered whatever m_readAgainAt says, so a deferred entry
        // is never lost; a short entry then counts as damage.
        if (!m_done)
            readAvailable(true);
        return std::move(m_counts);
    }

private:
    // Reads what whole entries the bytes at hand hold; false once no more
    // are wanted.
    bool readAvailable(bool atEnd)
    {
        if (!m_headerRead && !readHeader(atEnd))
            return !m_done;
        // lines counts entries read, including those left out without a fix, so the loop stops
        // after apCount entries.
        while (m_counts.lines < m_apCount) {
            const std::string_view available = std::string_view(m_pending).substr(m_offset);
            std::size_t consumed = 0;
            std::size_t needed = 0;
            const Ns1EntryRead read = readNs1Entry(available, m_version, m_entry, consumed, needed);
            if (read == Ns1EntryRead::Whole) {
                m_offset += consumed;
                m_entryStart += consumed;
                ++m_counts.lines;
                take(m_entry);
                continue;
            }
            if (read == Ns1EntryRead::Unreadable || atEnd)
                return damaged();
            // Read again when the entry may be whole, or the bytes at hand
            // have doubled, so that a long entry is not read over and over.
            m_pending.erase(0, m_offset);
            m_offset = 0;
            // needed is counted from m_offset, which the erase makes 0. With 1000 bytes pending
            // and needed 1200, the next read waits until 2000 bytes are buffered.
            m_readAgainAt = std::max(needed, 2 * m_pending.size());
            return true;
        }
        // Bytes after the last entry counted are left as they are: people
        // mend a broken log by lowering its count.
        m_done = true;
        return false;
    }

    bool readHeader(bool atEnd)
    {
        if (m_pending.size() < kNs1HeaderBytes) {
            if (atEnd) {
                m_counts.fail("a NetStumbler .ns1 log that ends inside its header");
                m_done = true;
            }
            return false;
        }
        // The return value is not used: 12 bytes are there, and a wrong signature leaves m_version
        // at 0, which the version check then fails.
        readNs1Header(m_pending, m_version, m_apCount);
        if (!isReadableNs1Version(m_version)) {
            m_counts.fail("a NetStumbler .ns1 log of version " + std::to_string(m_version) +
                ", which Tarnivo cannot read (it reads versions 1, 6, 8, 11 and 12)");
            m_done = true;
            return false;
        }
        m_headerRead = true;
        m_offset = kNs1HeaderBytes;
        m_entryStart = kNs1HeaderBytes;
        return true;
    }

    bool damaged()
    {
        // Damage stops the read but is not a failure: the records already handed over stay. The
        // byte is where the bad entry begins in the file.
        m_counts.damage = "damaged after " + std::to_string(m_counts.lines) + " of " + std::to_string(m_apCount) +
            " access points (byte " + std::to_string(m_entryStart) + ")";
        m_done = true;
        return false;
    }

    void take(const Ns1Entry& entry)
    {
        // The one record is reused for every entry, and its details are reset each time.
        ApRecord& record = m_record;
        record.details = ApDetails();
        const Ns1Sample* sample = nullptr;
        double latitude = entry.bestLatitude;
        double longitude = entry.bestLongitude;
        if (!isPosition(latitude, longitude)) {
            sample = strongestFix(entry.samples);
            if (!sample) {
                m_counts.leaveOutWithoutFix("access point without a fix", "access points without a fix");
                return;
            }
            latitude = sample->fix->latitude;
            longitude = sample->fix->longitude;
            // Altitude is filled only when the position comes from a sample; the best position has
            // none.
            record.details.altitudeMeters = sample->fix->altitudeMeters;
        }
        record.Latitude = degreesText(latitude);
        record.Longitude = degreesText(longitude);
        fillDetails(entry, record.details);
        fillTokens(record);
        ++m_counts.records;
        m_targets.takeRecord(record);
        if (m_targets.takeSighting)
            handSightings(entry, record.details);
    }

    static void fillDetails(const Ns1Entry& entry, ApDetails& details)
    {
        details.networkName = exportTextAsUtf8(entry.ssid);
        details.mac = MacAddress::ofOctets(entry.bssid).text();
        details.adHoc = (entry.flags & kAdHocFlag) != 0;
        details.security = entry.flags & kPrivacyFlag ? Security::Encrypted : Security::Open;
        details.channel = entry.channel;
        // Kept on purpose: the log holds real dBm, not the export's dBm + 149.
        details.signalDbm = entry.maxSignalDbm;
        details.noiseDbm = entry.minNoiseDbm;
        details.snrDb = entry.maxSnrDb;
        // The cap keeps rate times 100 within int: 540 gives 54000 kbit/s.
        if (entry.dataRate > 0 && entry.dataRate <= 100'000)
            details.dataRateKbps = static_cast<int>(entry.dataRate) * 100;
        const std::optional<std::int64_t> seconds = unixSecondsOfFiletime(entry.firstSeen);
        if (seconds && *seconds < kYear10000)
            details.firstSeen = loggedTimeText(*seconds, TimeZone::Utc);
        details.scannerName = exportTextAsUtf8(entry.name);
    }

    void handSightings(const Ns1Entry& entry, const ApDetails& accessPoint) const
    {
        for (const Ns1Sample& sample : entry.samples) {
            // Each sample with a position in range becomes one sighting, not just the strongest.
            if (!sample.fix || !isPosition(sample.fix->latitude, sample.fix->longitude))
                continue;
            m_targets.takeSighting(accessPoint,
                Sighting {{sample.fix->latitude, sample.fix->longitude}, sample.signalDbm,
                    unixSecondsOfFiletime(sample.time)});
        }
    }

    const ReadTargets& m_targets;
    std::size_t m_totalBytes;
    std::size_t m_bytesSeen = 0;
    // The bytes not yet read as whole entries, from m_offset on.
    std::string m_pending;
    std::size_t m_offset = 0;
    std::size_t m_readAgainAt = 0;
    std::size_t m_entryStart = 0; // in the file, of the next entry
    bool m_headerRead = false;
    bool m_done = false;
    std::uint32_t m_version = 0;
    std::uint32_t m_apCount = 0;
    Ns1Entry m_entry;
    ApRecord m_record;
    LogReadCounts m_counts;
};

class Ns1Format : public LogFormatReader {
public:
    const char* name() const override { return "a NetStumbler .ns1 log"; }

    std::vector<std::string_view> fileEndings() const override { return {".ns1"}; }

    Match identify(std::string_view firstBytes) const override
    {
        return firstBytes.substr(0, kNs1Signature.size()) == kNs1Signature ? Match::Certain : Match::No;
    }

    std::unique_ptr<LogStream> open(const ReadTargets& targets, std::size_t totalBytes) const override
    {
        return std::make_unique<Ns1Stream>(targets, totalBytes);
    }
};

} // namespace

const LogFormatReader& ns1Format()
{
    // Built once on first use and shared by every caller.
    static const Ns1Format format;
    return format;
}

} // namespace tarnivo
