#include "conversion/readers/kismet/KismetLogReader.h"

#include "conversion/model/CoordinateText.h"
#include "conversion/model/RecordFields.h"
#include "conversion/readers/kismet/KismetBluetooth.h"
#include "conversion/readers/kismet/KismetDevices.h"
#include "conversion/readers/kismet/KismetPackets.h"
#include "conversion/readers/kismet/KismetTrack.h"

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

// The most sightings of one access point held in memory at once: a few
// megabytes, more than a drive past it gives.
constexpr std::size_t kMostHeldSightings = std::size_t(1) << 16;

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
        const bool read = m_targets.takeSighting ? handGrouped(error) : handPlaced(error);
        for (const KismetAccessPoint& accessPoint : m_devices.accessPoints()) {
            if (accessPoint.placement.centroid.count() == 0)
                m_counts.leaveOutWithoutFix("access point without a fix", "access points without a fix");
        }
        return read;
    }

    // Without sightings wanted: one pass, in no order, places every access
    // point, and then each placed one is handed on.
    bool handPlaced(std::string& error)
    {
        const bool read = readKismetSightings(
            m_database, m_schema, false, {},
            [this](std::string_view transmac, const Sighting& sighting) {
                if (KismetAccessPoint* accessPoint = m_devices.find(transmac))
                    accessPoint->placement.add(sighting);
            },
            error);
        if (!read)
            return false;
        for (const KismetAccessPoint& accessPoint : m_devices.accessPoints()) {
            if (accessPoint.placement.centroid.count() != 0)
                hand(accessPoint);
        }
        return true;
    }

    // With sightings wanted: one pass over the packets, access point by
    // access point. Each one's sightings are held until its last, so that
    // its record, placed from them, goes first; one heard more often than
    // memory should hold is placed by a pass of its own over its packets.
    bool handGrouped(std::string& error)
    {
        KismetAccessPoint* current = nullptr;
        bool handed = false;
        const auto finishAccessPoint = [&] {
            if (current && !handed)
                handHeld(*current);
        };
        const bool read = readKismetSightings(
            m_database, m_schema, true, {},
            [&](std::string_view transmac, const Sighting& sighting) {
                if (!current || current->devmac != transmac) {
                    finishAccessPoint();
                    current = m_devices.find(transmac);
                    handed = false;
                    if (!current)
                        return;
                }
                if (handed)
                    return m_targets.takeSighting(current->details.mac, sighting);
                current->placement.add(sighting);
                m_held.push_back(sighting);
                if (m_held.size() >= kMostHeldSightings) {
                    placeAlone(*current);
                    handHeld(*current);
                    handed = true;
                }
            },
            error);
        finishAccessPoint();
        return read;
    }

    // Places an access point from all its packets, read apart; on an error
    // there, from those read.
    void placeAlone(KismetAccessPoint& accessPoint)
    {
        accessPoint.placement = KismetPlacement();
        std::string ignored;
        readKismetSightings(
            m_database, m_schema, false, accessPoint.devmac,
            [&accessPoint](std::string_view, const Sighting& sighting) { accessPoint.placement.add(sighting); },
            ignored);
    }

    // Hands the access point on, then the sightings held of it.
    void handHeld(const KismetAccessPoint& accessPoint)
    {
        hand(accessPoint);
        for (const Sighting& sighting : m_held)
            m_targets.takeSighting(accessPoint.details.mac, sighting);
        m_held.clear();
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
    std::vector<Sighting> m_held;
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
