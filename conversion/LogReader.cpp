/*
 * Routes a log's bytes to the reader its format calls for, either from a string held whole or from
 * a file read in pieces. readLogFile buffers the first kLogFormatBytes to decide the format, then
 * streams a netxml straight into a NetxmlReader and keeps buffering every other format, which it
 * finally passes to readLog.
 */
#include "conversion/LogReader.h"

#include "conversion/FileReading.h"
#include "conversion/NetxmlReader.h"
#include "conversion/TextEncoding.h"
#include "conversion/WigleCsvReader.h"

#include <algorithm>
#include <optional>

namespace tarnivo {

namespace {

// A netxml is fed to expat in pieces of this size, with progress told and
// memory bounded in between.
constexpr std::size_t kNetxmlPieceBytes = std::size_t(1) << 20;

std::function<void(std::size_t)> progressOf(const ReadProgress& progress, std::size_t total)
{
    if (!progress)
        return {};
    // The lambda holds progress by reference, so it must not outlive the call it serves; an empty
    // function tells readers there is nothing to report.
    return [&progress, total](std::size_t bytesRead) { progress(bytesRead, total); };
}

} // namespace

LogReadCounts readLog(std::string bytes, const RecordTaker& takeRecord, const ReadProgress& progress)
{
    LogReadCounts counts;
    switch (logFormatOf(std::string_view(bytes).substr(0, kLogFormatBytes))) {
    case LogFormat::SummaryExport: {
        const std::string text = exportTextAsUtf8(std::move(bytes));
        // Only the base part is assigned, so leftOut and failure stay empty; the progress total is
        // the UTF-8 text's size, not the file's.
        static_cast<ExportReadCounts&>(counts) = readExport(text, takeRecord, progressOf(progress, text.size()));
        break;
    }
    case LogFormat::WigleCsv:
        counts = readWigleCsv(bytes, takeRecord, progressOf(progress, bytes.size()));
        break;
    case LogFormat::KismetNetxml: {
        NetxmlReader reader(takeRecord);
        const std::string_view text = bytes;
        for (std::size_t done = 0; done < text.size(); done += kNetxmlPieceBytes) {
            // A false feed stops feeding, but the closing feed below runs in either case.
            if (!reader.feed(text.substr(done, kNetxmlPieceBytes), false))
                break;
            if (progress)
                progress(std::min(done + kNetxmlPieceBytes, text.size()), text.size());
        }
        reader.feed({}, true);
        counts = reader.counts();
        break;
    }
    case LogFormat::Unreadable:
        counts.fail(kUnreadableLog);
        break;
    }
    return counts;
}

Failure readLogFile(
    const std::string& path, const RecordTaker& takeRecord, LogReadCounts& counts, const ReadProgress& progress)
{
    std::string bytes;
    std::optional<LogFormat> format;
    std::optional<NetxmlReader> netxml;
    const std::size_t fileSize = sizeOfFile(path);
    std::size_t bytesRead = 0;
    const auto takePiece = [&](std::string_view piece) {
        bytesRead += piece.size();
        if (netxml) {
            const bool goOn = netxml->feed(piece, false);
            if (progress)
                progress(bytesRead, std::max(fileSize, bytesRead));
            return goOn;
        }
        bytes.append(piece);
        // A file shorter than kLogFormatBytes never gets its format here; readLog decides it once
        // reading ends.
        if (format || bytes.size() < kLogFormatBytes)
            return true;
        format = logFormatOf(std::string_view(bytes).substr(0, kLogFormatBytes));
        if (*format == LogFormat::Unreadable)
            return false;
        // From here on the netxml streams: the buffered bytes are fed once and the buffer freed,
        // so later pieces go straight to the reader.
        if (*format == LogFormat::KismetNetxml) {
            netxml.emplace(takeRecord);
            const bool goOn = netxml->feed(bytes, false);
            bytes = std::string();
            return goOn;
        }
        // Room for a log read whole, as it will be.
        bytes.reserve(fileSize);
        return true;
    };
    if (Failure failure = readFileInPieces(path, takePiece))
        return failure;
    if (netxml) {
        netxml->feed({}, true);
        counts = netxml->counts();
    } else if (format == LogFormat::Unreadable) {
        counts = LogReadCounts();
        counts.fail(kUnreadableLog);
    } else {
        counts = readLog(std::move(bytes), takeRecord, progress);
    }
    return {};
}

} // namespace tarnivo
