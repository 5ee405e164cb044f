#include "conversion/Conversion.h"

#include "conversion/RecordNumbering.h"
#include "conversion/model/MacAddress.h"
#include "conversion/model/Sighting.h"
#include "conversion/placement/VendorLookup.h"

#include <filesystem>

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

} // namespace

Conversion::Conversion(RecordOutputs& outputs, ConversionChoices choices)
    : m_outputs(outputs)
    , m_excluded(std::move(choices.excluded))
{
    if (choices.onePerAccessPoint)
        m_onePerAccessPoint.emplace(*choices.onePerAccessPoint);
}

ConversionReport Conversion::ConvertSummary(
    const std::string& folder, const std::string& fileName, ConversionProgress* progress)
{
    return convertFile((std::filesystem::path(folder) / fileName).string(), progress);
}

ConversionReport Conversion::convertFile(const std::string& path, ConversionProgress* progress)
{
    ConversionReport report;
    report.readFailure = readLogFile(path, readTargets(progress), report.counts);
    return report;
}

LogReadCounts Conversion::convertLog(std::string bytes, std::string_view fileName, ConversionProgress* progress)
{
    return readLog(std::move(bytes), readTargets(progress), fileName);
}

ReadTargets Conversion::readTargets(ConversionProgress* progress)
{
    return {numberingRecords([this](ApRecord& record) { take(record); }),
        [this](const std::string& mac, const Sighting& sighting) { takeSighting(mac, sighting); },
        progressReporter(progress)};
}

void Conversion::take(ApRecord& record)
{
    // The path is where the scanner went, whichever networks it heard there;
    // excluded areas are cut out of it when it is drawn.
    if (m_outputs.detailed()) {
        if (m_recordPathPoint)
            m_path.add(*m_recordPathPoint);
        m_recordPathPoint = sightingOf(record);
    }
    if (!m_onePerAccessPoint) {
        show(record);
        return;
    }
    if (!record.details.mac.empty() && m_excluded.excludesNetwork(record.details))
        m_excludedMacs.insert(macKey(record.details.mac));
    m_onePerAccessPoint->add(record);
}

void Conversion::takeSighting(const std::string& mac, const Sighting& sighting)
{
    if (m_outputs.detailed()) {
        m_recordPathPoint.reset();
        m_path.add(sighting);
    }
    if (m_onePerAccessPoint)
        m_onePerAccessPoint->addSighting(mac, sighting);
}

// Hands the record to the outputs unless the exclude list names its network
// or its place.
void Conversion::show(ApRecord& record)
{
    const std::optional<Sighting> sighting = sightingOf(record);
    const bool excludedMac =
        !m_excludedMacs.empty() && !record.details.mac.empty() && m_excludedMacs.count(macKey(record.details.mac)) != 0;
    if (excludedMac || m_excluded.excludesNetwork(record.details) ||
        (sighting && m_excluded.excludesPlace(sighting->place))) {
        ++m_excludedCount;
        return;
    }
    if (m_outputs.detailed())
        identifyVendor(record.details);
    m_outputs.add(record);
}

void Conversion::finish()
{
    if (m_onePerAccessPoint) {
        m_onePerAccessPoint->place();
        for (const ApRecord& placed : m_onePerAccessPoint->records()) {
            ApRecord record = placed;
            show(record);
        }
    }
    if (m_outputs.detailed()) {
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
    return m_onePerAccessPoint->records().size();
}

} // namespace tarnivo
