/*
 * Keeps the ordered table of format readers and chooses a reader for a file from its first bytes.
 * identifyLog asks each reader in table order and keeps the strongest Match. A file's ending
 * settles a tie only when the leader lacks that ending and the newcomer has it. When no reader is
 * Certain, refusedKindOf or seemingKindOf supplies the reason for refusing the file.
 * readableFormatsText joins the names from the same table for messages.
 */
#include "conversion/readers/LogFormats.h"

#include "conversion/readers/RefusedKinds.h"
#include "conversion/readers/kismet/KismetFormat.h"
#include "conversion/readers/netxml/NetxmlFormat.h"
#include "conversion/readers/ns1/Ns1Format.h"
#include "conversion/readers/summary/SummaryExportFormat.h"
#include "conversion/readers/wigle/WigleCsvFormat.h"

namespace tarnivo {

namespace {

// An empty fileName never ends with a non-empty ending, so without a name no tie is ever broken.
bool hasEnding(std::string_view fileName, const LogFormatReader& reader)
{
    for (const std::string_view ending : reader.fileEndings()) {
        if (fileName.size() >= ending.size() && fileName.substr(fileName.size() - ending.size()) == ending)
            return true;
    }
    return false;
}

} // namespace

const std::vector<const LogFormatReader*>& logFormatReaders()
{
    // Built once, on the first call; on equal matches the earlier reader keeps the lead, so the
    // order decides.
    static const std::vector<const LogFormatReader*> readers = {
        &ns1Format(),
        &netxmlFormat(),
        &kismetFormat(),
        &wigleCsvFormat(),
        &summaryExportFormat(),
    };
    return readers;
}

LogIdentity identifyLog(std::string_view firstBytes, std::string_view fileName)
{
    // Cut so every reader sees at most kIdentifyBytes, however much the caller holds.
    firstBytes = firstBytes.substr(0, kIdentifyBytes);
    const LogFormatReader* best = nullptr;
    Match bestMatch = Match::No;
    for (const LogFormatReader* reader : logFormatReaders()) {
        const Match match = reader->identify(firstBytes);
        // Example: two readers both Plausible for "x.csv"; the first listed stays unless it lacks
        // ".csv" and the later one has it.
        const bool tieWon = match == bestMatch && best && !hasEnding(fileName, *best) && hasEnding(fileName, *reader);
        if (match != Match::No && (match > bestMatch || tieWon)) {
            best = reader;
            bestMatch = match;
        }
    }
    // A format's own mark outweighs the kinds refused; text of no mark
    // does not.
    if (bestMatch == Match::Certain)
        return {best, {}};
    // A Plausible match still yields to a refused kind.
    if (std::string refused = refusedKindOf(firstBytes, fileName); !refused.empty())
        return {nullptr, std::move(refused)};
    if (best)
        return {best, {}};
    return {nullptr,
        "not a log Tarnivo can read: " + seemingKindOf(firstBytes) + " (expected " + readableFormatsText() + ")"};
}

std::string readableFormatsText()
{
    const std::vector<const LogFormatReader*>& readers = logFormatReaders();
    std::string text;
    // Names a, b and c give "a, b or c"; a single name stands alone.
    for (std::size_t i = 0; i < readers.size(); ++i)
        text += (i == 0 ? "" : i + 1 == readers.size() ? " or " : ", ") + std::string(readers[i]->name());
    return text;
}

} // namespace tarnivo
