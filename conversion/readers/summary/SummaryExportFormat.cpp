/*
 * Makes the summary export a LogFormatReader. identify converts the first bytes to UTF-8 and
 * accepts them when their shape is plain text. open reads the whole file at once, converts it, and
 * hands it to readExport.
 */
#include "conversion/readers/summary/SummaryExportFormat.h"

#include "conversion/model/TextEncoding.h"
#include "conversion/readers/TextShape.h"
#include "conversion/readers/WholeLogStream.h"
#include "conversion/readers/summary/ExportReader.h"

namespace tarnivo {

namespace {

class SummaryExportFormat : public LogFormatReader {
public:
    const char* name() const override { return "a wi-scan summary export"; }

    std::vector<std::string_view> fileEndings() const override { return {".kivel", ".txt"}; }

    Match identify(std::string_view firstBytes) const override
    {
        // Exports come in UTF-16 and code pages too: judged as they will read.
        const TextShape shape = textShapeOf(exportTextAsUtf8(std::string(firstBytes)));
        return shape == TextShape::Text ? Match::Plausible : Match::No;
    }

    std::unique_ptr<LogStream> open(const ReadTargets& targets, std::size_t totalBytes) const override
    {
        return std::make_unique<WholeLogStream>(
            [&targets](std::string bytes) {
                const std::string text = exportTextAsUtf8(std::move(bytes));
                // Progress is measured against the converted text's size, since readExport counts
                // positions in that text rather than in the raw bytes. targets is captured by
                // reference and must outlive the stream.
                std::function<void(std::size_t)> progress;
                if (targets.progress)
                    progress = [&](std::size_t bytesRead) { targets.progress(bytesRead, text.size()); };
                return readExport(text, targets.takeRecord, progress);
            },
            totalBytes);
    }
};

} // namespace

const LogFormatReader& summaryExportFormat()
{
    static const SummaryExportFormat format;
    return format;
}

} // namespace tarnivo
