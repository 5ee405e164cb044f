#include "conversion/readers/kismet/KismetLogReader.h"

#include "conversion/model/CoordinateText.h"
#include "conversion/model/RecordFields.h"
#include "conversion/model/SightingLists.h"
#include "conversion/readers/kismet/KismetBluetooth.h"
#include "conversion/readers/kismet/KismetDevices.h"
#include "conversion/readers/kismet/KismetPackets.h"
#include "conversion/readers/kismet/KismetTrack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tarnivo {

namespace {

// Empty when SQLite finds the database whole; else what it found first.
std::string integrityProblem(SqliteReader& database)
{
    SqliteReader::Rows check = database.rows("PRAGMA quick_check(1)");
    if (!check.next())
        return check.error().empty() ? "it gives no answer to a check" : check.error();
    return check.text(0) == "ok" ? std::string() : std::string(check.text(0));
}

void addNote(LogReadCounts& counts, const std::string& note)
{
    if (!note.empty())
        counts.damage += (counts.damage.empty() ? "" : "; ") + note;
}

class KismetRead {
public:
    KismetRead(SqliteReader& database, const ReadTargets& targets, LogReadCounts& counts)
        : m_database(database)
        , m_targets(targets)
        , m_counts(counts)
    {
    }

    void read()
    {
        if (const std::string problem = integrityProblem(m_database); !problem.empty())
            return m_counts.fail("a Kismet log whose database is damaged: " + problem);
        std::string refusal;
        std::string note;
        if (!readKismetSchema(m_database, m_schema, refusal, note))
            return m_counts.fail(refusal);
        addNote(m_counts, note);
        std::string error;
        // The track goes first, so that the path is drawn from it alone.
        if (m_targets.takeTrackPoint && !readKismetTrack(m_database, m_schema, m_targets.takeTrackPoint, error))
            return m_counts.fail("cannot read the Kismet log: " + error);
        const bool bluetooth = m_targets.layers.has(Layer::Bluetooth);
        if (!m_devices.read(m_database, m_schema, bluetooth, m_counts, error))
            return m_counts.fail("cannot read the Kismet log: " + error);
        if ((!readWifi(error) ||
                (bluetooth && !readKismetBluetooth(m_database, m_schema, m_targets, m_counts, error))) &&
            m_counts.failure.empty()) {
            if (m_counts.records == 0)
                return m_counts.fail("cannot read the Kismet log: " + error);
            addNote(m_counts, "damaged after " + std::to_string(m_counts.records) + " records: " + error);
        }
    }

private:
    // The access points, unless the Wi-Fi layer is not wanted, when they
    // are counted as left out.
    bool readWifi(std::string& error)
    {
        if (!m_targets.layers.has(Layer::Wifi)) {
            if (!m_devices.accessPoints().empty())
                m_counts.tally({"Wi-Fi access point", "Wi-Fi access points", m_devices.accessPoints().size(), false});
            return true;
        }
        const bool read = handAccessPoints(error);
        for (const KismetAccessPoint& accessPoint : m_devices.accessPoints()) {
            if (accessPoint.placement.centroid.count() == 0)
                m_counts.leaveOutWithoutFix("access point without a fix", "access points without a fix");
        }
        return read;
    }

    // A pass over the packets places every access point. Without
    // sightings wanted, each placed one is then handed on. With them, each
    // placed one goes before its sightings: from the first pass, when the
    // taker keeps every sighting anyway; else from a second pass, each
    // access point before its first sighting. Passes in the order logged
    // cost less than one that SQLite sorts by transmitter, and the second
    // keeps memory flat in the number of packets.
    bool handAccessPoints(std::string& error)
    {
        std::vector<KismetAccessPoint>& accessPoints = m_devices.accessPoints();
        const bool keep = m_targets.takeSighting && m_targets.sightingsKept;
        const int passes = m_targets.takeSighting && !keep ? 2 : 1;
        SightingLists kept;
        const bool placed = readKismetSightings(
            m_database, m_schema,
            [&](std::string_view transmac, const Sighting& sighting) {
                if (KismetAccessPoint* accessPoint = m_devices.find(transmac)) {
                    accessPoint->placement.add(sighting);
                    if (keep)
                        kept.add(static_cast<std::size_t>(accessPoint - accessPoints.data()), sighting);
                }
            },
            passProgress(0, passes), error);
        if (!m_targets.takeSighting || keep) {
            std::vector<Sighting> sightings;
            for (std::size_t i = 0; i < accessPoints.size(); ++i) {
                if (accessPoints[i].placement.centroid.count() == 0)
                    continue;
                hand(accessPoints[i]);
                kept.collect(i, sightings);
                for (const Sighting& sighting : sightings)
                    m_targets.takeSighting(accessPoints[i].details, sighting);
            }
            return placed;
        }
        std::string sightingsError;
        const bool handed = readKismetSightings(
            m_database, m_schema,
            [this](std::string_view transmac, const Sighting& sighting) {
                KismetAccessPoint* accessPoint = m_devices.find(transmac);
                // One met past where the first pass stopped has no place.
                if (!accessPoint || accessPoint->placement.centroid.count() == 0)
                    return;
                if (!accessPoint->handed) {
                    hand(*accessPoint);
                    accessPoint->handed = true;
                }
                m_targets.takeSighting(accessPoint->details, sighting);
            },
            passProgress(1, passes), sightingsError);
        if (placed && !handed)
            error = sightingsError;
        return placed && handed;
    }

    // Tells how far pass `pass` (from 0) of `passes` over the packets has
    // come, as a share of them all, by rowid.
    PacketProgress passProgress(int pass, int passes)
    {
        if (!m_targets.progress || !m_schema.packetsHaveRowid)
            return {};
        if (pass == 0)
            m_lastPacket = lastKismetPacket(m_database);
        if (m_lastPacket <= 0)
            return {};
        return [this, pass, passes](std::int64_t rowid) {
            const auto last = static_cast<std::size_t>(m_lastPacket);
            const auto done = static_cast<std::size_t>(std::clamp<std::int64_t>(rowid, 0, m_lastPacket));
            m_targets.progress(static_cast<std::size_t>(pass) * last + done, static_cast<std::size_t>(passes) * last);
        };
    }

    void hand(const KismetAccessPoint& accessPoint)
    {
        const GeoPoint place = accessPoint.placement.centroid.centroid();
        m_record.Latitude = placedCoordinateText(place.latitude);
        m_record.Longitude = placedCoordinateText(place.longitude);
        m_record.details = accessPoint.details;
        if (accessPoint.placement.strongestDbm)
            m_record.details.signalDbm = accessPoint.placement.strongestDbm;
        fillTokens(m_record);
        ++m_counts.records;
        m_targets.takeRecord(m_record);
    }

    SqliteReader& m_database;
    const ReadTargets& m_targets;
    LogReadCounts& m_counts;
    KismetSchema m_schema;
    KismetDevices m_devices;
    ApRecord m_record;
    std::int64_t m_lastPacket = 0; // the last packet's rowid, for progress
};

} // namespace

LogReadCounts readKismetLog(const OpenedKismetLog& log, const ReadTargets& targets)
{
    LogReadCounts counts;
    if (!log.database()) {
        counts.fail(log.refusal());
        return counts;
    }
    addNote(counts, log.note());
    KismetRead(*log.database(), targets, counts).read();
    return counts;
}

} // namespace tarnivo
