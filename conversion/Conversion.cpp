#include "conversion/Conversion.h"

#include "conversion/RecordNumbering.h"
#include "conversion/model/MacAddress.h"
#include "conversion/model/Sighting.h"
#include "conversion/placement/VendorLookup.h"
#include "platform/Utf8Path.h"

namespace tarnivo {

namespace {

// Tells progress how far reading has come, and gives up when asked to.
ReadProgress progressReporter(ConversionProgress* progress)
{
    if (!progress)
        return {};
    return [progress](std::size_t bytesRead, std::size_t bytesTotal) {
        progress->bytesTotal = bytesTotal;
        progress->bytesDone = bytesRead;
        if (progress->cancelRequested)
            throw ConversionCancelled();
    };
}

// Whether macs holds mac in any spelling; false for no MAC.
bool holdsMac(const std::unordered_set<std::string>& macs, const std::string& mac)
{
    return !macs.empty() && !mac.empty() && macs.count(macKey(mac)) != 0;
}

} // namespace

Conversion::Conversion(RecordOutputs& outputs, ConversionChoices choices)
    : m_outputs(outputs)
    , m_excluded(std::move(choices.excluded))
    , m_watched(std::move(choices.watched))
    , m_layers(choices.layers)
{
    if (choices.onePerAccessPoint) {
        m_onePerAccessPoint.emplace(*choices.onePerAccessPoint);
        m_outputs.mergeRecords(!m_excluded.isEmpty() || !m_watched.isEmpty());
    }
}

ConversionReport Conversion::ConvertSummary(
    const std::string& folder, const std::string& fileName, ConversionProgress* progress)
{
    return convertFile(utf8Name(utf8Path(folder) / utf8Path(fileName)), progress);
}

ConversionReport Conversion::convertFile(const std::string& path, ConversionProgress* progress)
{
    ConversionReport report;
    // The folders may tell whose computer a log came from, which files
    // meant for sharing should not.
    m_outputs.startLog(utf8Name(utf8Path(path).filename()));
    report.readFailure = readLogFile(path, readTargets(progress), report.counts);
    if (!report.readFailure)
        endLog(report.counts);
    return report;
}

LogReadCounts Conversion::convertLog(std::string bytes, std::string_view fileName, ConversionProgress* progress)
{
    m_outputs.startLog(fileName.empty() ? kStandardInputName : fileName);
    LogReadCounts counts = readLog(std::move(bytes), readTargets(progress), fileName);
    endLog(counts);
    return counts;
}

// Tells the outputs what a log gave, unless it was refused or failed: then
// it gave nothing, or the run is dropped.
void Conversion::endLog(const LogReadCounts& counts)
{
    if (m_recordSighting)
        showSighting(*m_recordSighting);
    m_recordSighting.reset();
    if (!counts.failure.empty())
        return;
    LogFigures figures;
    figures.records = counts.records;
    figures.skippedLines = counts.skipped.size();
    for (const LeftOutCount& kind : counts.leftOut)
        figures.leftOut.push_back({kind.plural, kind.count});
    figures.timesNotRead = counts.timesNotRead;
    m_outputs.endLog(figures);
}

// The targets of one log's read. Sightings are asked for only where
// something reads them, since a log may hold many for each record and a
// reader may pay to hand them in order.
ReadTargets Conversion::readTargets(ConversionProgress* progress)
{
    m_logHasTrack = false;
    SightingTaker sightings;
    if (m_onePerAccessPoint || m_outputs.drawsPath() || m_outputs.takesSightings())
        sightings = [this](const ApDetails& accessPoint, const Sighting& sighting) {
            takeSighting(accessPoint, sighting);
        };
    return {numberingRecords([this](ApRecord& record) { take(record); }), std::move(sightings),
        progressReporter(progress), m_layers, [this](const Sighting& point) { takeTrackPoint(point); },
        m_onePerAccessPoint.has_value()};
}

void Conversion::takeTrackPoint(const Sighting& point)
{
    m_logHasTrack = true;
    if (m_outputs.drawsPath())
        m_path.add(point);
}

void Conversion::take(ApRecord& record)
{
    // Where the record was logged, read from its text once for the path,
    // the sightings and the exclude list.
    const std::optional<Sighting> sighting = sightingOf(record);
    // The path is where the scanner went, whichever networks it heard there;
    // excluded areas are cut out of it when it is drawn.
    if (m_outputs.drawsPath() && !m_logHasTrack) {
        if (m_recordPathPoint)
            m_path.add(*m_recordPathPoint);
        m_recordPathPoint = sighting;
    }
    // A record is a sighting of its own unless the log hands sightings
    // beside it, as for the path.
    if (m_outputs.takesSightings()) {
        if (m_recordSighting)
            showSighting(*m_recordSighting);
        m_sightingDetails = record.details;
        m_sightingLayer = record.layer;
        m_recordSighting = sighting;
    }
    if (!m_onePerAccessPoint) {
        show(record, sighting);
        return;
    }
    if (!record.details.mac.empty() && m_excluded.excludesNetwork(record.details))
        m_excludedMacs.insert(macKey(record.details.mac));
    if (!record.details.mac.empty() && m_watched.watchesNetwork(record.details))
        m_watchedMacs.insert(macKey(record.details.mac));
    m_onePerAccessPoint->add(record, sighting);
}

void Conversion::takeSighting(const ApDetails& accessPoint, const Sighting& sighting)
{
    if (m_outputs.drawsPath() && !m_logHasTrack) {
        m_recordPathPoint.reset();
        m_path.add(sighting);
    }
    if (m_outputs.takesSightings()) {
        m_recordSighting.reset();
        // Logs keep sightings apart for Wi-Fi access points alone.
        if (accessPoint.mac != m_sightingDetails.mac || m_sightingLayer != Layer::Wifi) {
            m_sightingDetails = accessPoint;
            m_sightingLayer = Layer::Wifi;
        }
        showSighting(sighting);
    }
    if (m_onePerAccessPoint)
        m_onePerAccessPoint->addSighting(accessPoint.mac, sighting);
}

// Hands a sighting of the access point that m_sightingDetails tells of to
// the outputs, marked when the watch list names it, unless the exclude list
// names its access point or its place. With one record per access point, a
// MAC is known to be excluded or watched for another record's name only
// from that record on: the outputs hear of it with the access points
// (RecordOutputs::mergeRecords).
void Conversion::showSighting(const Sighting& sighting)
{
    ApDetails& accessPoint = m_sightingDetails;
    if (holdsMac(m_excludedMacs, accessPoint.mac) || m_excluded.excludesNetwork(accessPoint) ||
        m_excluded.excludesPlace(sighting.place))
        return;
    accessPoint.watched = holdsMac(m_watchedMacs, accessPoint.mac) || m_watched.watches(accessPoint, sighting.place);
    m_outputs.addSighting(accessPoint, m_sightingLayer, sighting);
}

// Hands the record to the outputs, marked when the watch list names it,
// unless the exclude list names its network or its place: what a user left
// out stays out, watched or not.
void Conversion::show(ApRecord& record, const std::optional<Sighting>& sighting)
{
    ++m_layerCounts[static_cast<std::size_t>(record.layer)];
    if (holdsMac(m_excludedMacs, record.details.mac) || m_excluded.excludesNetwork(record.details) ||
        (sighting && m_excluded.excludesPlace(sighting->place))) {
        ++m_excludedCount;
        m_outputs.addExcluded(record);
        return;
    }
    const std::optional<GeoPoint> place = sighting ? std::optional<GeoPoint>(sighting->place) : std::nullopt;
    record.details.watched = holdsMac(m_watchedMacs, record.details.mac) || m_watched.watches(record.details, place);
    if (record.details.watched)
        ++m_watchedCount;
    if (m_outputs.detailed())
        identifyVendor(record.details);
    m_outputs.add(record);
}

void Conversion::finish()
{
    if (m_onePerAccessPoint)
        m_onePerAccessPoint->place([this](ApRecord& record, const std::optional<Sighting>& at) { show(record, at); });
    if (m_outputs.drawsPath()) {
        if (m_recordPathPoint)
            m_path.add(*m_recordPathPoint);
        m_outputs.addPath(m_path.build(m_excluded));
    }
    m_outputs.finish();
}

std::optional<std::size_t> Conversion::accessPointCount() const
{
    if (!m_onePerAccessPoint)
        return std::nullopt;
    return m_onePerAccessPoint->count();
}

} // namespace tarnivo
