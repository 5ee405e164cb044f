#include "conversion/readers/kismet/KismetLogReader.h"

#include "conversion/model/CoordinateText.h"
#include "conversion/model/RecordFields.h"
#include "conversion/readers/kismet/KismetDevices.h"
#include "conversion/readers/kismet/KismetPackets.h"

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
        if (!m_devices.read(m_database, m_schema, m_counts, error) || !place(error))
            return m_counts.fail("cannot read the Kismet log: " + error);
        if (!handOn(error))
            addNote(m_counts, "damaged after " + std::to_string(m_counts.records) + " access points: " + error);
    }

private:
    bool place(std::string& error)
    {
        return readKismetSightings(
            m_database, m_schema, false,
            [this](std::string_view transmac, const Sighting& sighting) {
                if (KismetAccessPoint* accessPoint = m_devices.find(transmac)) {
                    accessPoint->centroid.add(sighting);
                    if (sighting.signalDbm &&
                        (!accessPoint->strongestDbm || *sighting.signalDbm > *accessPoint->strongestDbm))
                        accessPoint->strongestDbm = sighting.signalDbm;
                }
            },
            error);
    }

    // Hands each placed access point on, each followed by its sightings
    // when they are wanted.
    bool handOn(std::string& error)
    {
        for (const KismetAccessPoint& accessPoint : m_devices.accessPoints()) {
            if (accessPoint.centroid.count() == 0)
                m_counts.leaveOutWithoutFix("access point without a fix", "access points without a fix");
        }
        if (!m_targets.takeSighting) {
            for (KismetAccessPoint& accessPoint : m_devices.accessPoints()) {
                if (accessPoint.centroid.count() != 0)
                    hand(accessPoint);
            }
            return true;
        }
        const KismetAccessPoint* current = nullptr;
        return readKismetSightings(
            m_database, m_schema, true,
            [&](std::string_view transmac, const Sighting& sighting) {
                if (!current || current->devmac != transmac) {
                    current = m_devices.find(transmac);
                    if (!current)
                        return;
                    hand(*current);
                }
                m_targets.takeSighting(current->details.mac, sighting);
            },
            error);
    }

    void hand(const KismetAccessPoint& accessPoint)
    {
        const GeoPoint place = accessPoint.centroid.centroid();
        m_record.Latitude = placedCoordinateText(place.latitude);
        m_record.Longitude = placedCoordinateText(place.longitude);
        m_record.details = accessPoint.details;
        if (accessPoint.strongestDbm)
            m_record.details.signalDbm = accessPoint.strongestDbm;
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
