/*
 * Connects log reading to the two page builders: every record read passes through a numbering
 * taker into addRecord, which adds a marker and a placemark. Progress reporting doubles as the
 * point of cancellation, and a checkpoint copies both builders so a run can be set back.
 */
#include "conversion/SummaryConverter.h"

#include "conversion/CountedText.h"
#include "conversion/RecordNumbering.h"

#include <filesystem>

namespace tarnivo {

namespace {

// Tells progress how far reading has come, and gives up when asked to.
ReadProgress progressReporter(ConversionProgress* progress)
{
    if (!progress)
        return {};
    // Both counts are stored before the cancel request is checked, so a cancelled conversion still
    // shows how far it got; the throw leaves through the reader that called progress.
    return [progress](std::size_t bytesRead, std::size_t bytesTotal) {
        progress->bytesTotal = bytesTotal;
        progress->bytesDone = bytesRead;
        if (progress->cancelRequested)
            throw ConversionCancelled();
    };
}

} // namespace

std::string noAccessPointsMessage(std::string_view file, const LogReadCounts& counts)
{
    if (counts.leftOut.empty())
        return std::string(file) + ": no access points found";
    // withoutFix stays true only while every kind left out has its withoutFix flag set.
    bool withoutFix = true;
    for (const LeftOutCount& kind : counts.leftOut)
        withoutFix = withoutFix && kind.withoutFix;
    // A log of nothing but entries without a fix is the log of a scanner
    // that ran without its GPS: say so rather than what was left out.
    return std::string(file) + ": no access points: " + leftOutText(counts.leftOut) +
        (withoutFix ? " (was the GPS on?)" : " left out");
}

std::string outOfMemoryMessage(std::string_view file) { return "out of memory while converting " + std::string(file); }

SummaryConverter::SummaryConverter(std::string_view siteBase, TextSink& page, TextSink& document)
    : m_mapPage(siteBase, page)
    , m_earthDocument(document)
{
}

void SummaryConverter::restore(const Checkpoint& checkpoint)
{
    m_mapPage = checkpoint.mapPage;
    m_earthDocument = checkpoint.earthDocument;
}

ConversionReport SummaryConverter::ConvertSummary(
    const std::string& folder, const std::string& fileName, ConversionProgress* progress)
{
    ConversionReport report;
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    const ReadTargets targets {recordTaker(), {}, progressReporter(progress)};
    report.readFailure = readLogFile(path, targets, report.counts);
    return report;
}

LogReadCounts SummaryConverter::convertExport(std::string bytes, ConversionProgress* progress)
{
    return readLog(std::move(bytes), recordTaker(), progressReporter(progress));
}

RecordTaker SummaryConverter::recordTaker()
{
    // A new numbering on each call restarts pass numbers at 1 for every conversion.
    return numberingRecords([this](ApRecord& record) { addRecord(record); });
}

void SummaryConverter::addRecord(const ApRecord& record)
{
    // SetMapCenter acts only on the run's first record, so the map centres on it.
    m_mapPage.SetMapCenter(record.Latitude, record.Longitude);
    m_mapPage.AddMarker(record);
    m_earthDocument.AddPlacemark(record);
}

} // namespace tarnivo
