/*
 * Runs one file's conversion on a worker thread while a progress view waits for it, then settles
 * how the run ended and words that ending for the user. convert() turns the conversion's
 * exceptions and failure counts into an ending. convertWithProgress() lets a cancel win over a
 * late finish and records a keeping failure. For any ending but Converted, it rolls the kept
 * output back to its mark.
 */
#include "windows/ConversionRun.h"

#include "windows/KeptOutput.h"

#include "conversion/ConversionMessages.h"
#include "conversion/CountedText.h"

#include <new>
#include <thread>

namespace tarnivo {

namespace {

// The skipped lines a message lists; the rest are only counted.
constexpr std::size_t kSkippedLinesListed = 5;

ConversionOutcome convert(
    KeptOutput& output, const std::string& folder, const std::string& fileName, ConversionProgress& progress)
{
    ConversionOutcome outcome;
    try {
        outcome.report = output.conversion().ConvertSummary(folder, fileName, &progress);
        // A report with any failure counted ends as Refused; its report is kept for the message.
        if (!outcome.report.counts.failure.empty())
            outcome.ending = ConversionOutcome::Ending::Refused;
    } catch (const ConversionCancelled&) {
        outcome.ending = ConversionOutcome::Ending::Cancelled;
    } catch (const std::bad_alloc&) {
        outcome.ending = ConversionOutcome::Ending::OutOfMemory;
    }
    return outcome;
}

std::string skippedLinesMessage(const std::vector<SkippedLine>& skipped, const std::string& fileName)
{
    // With 7 skipped lines, the first five are listed as number and reason, followed by a line of
    // "...".
    std::string text = fileName + ": " + countedText(skipped.size(), "line", "lines") + " skipped";
    for (std::size_t i = 0; i < skipped.size() && i < kSkippedLinesListed; ++i)
        text += "\n" + std::to_string(skipped[i].lineNumber) + ": " + skipped[i].reason;
    if (skipped.size() > kSkippedLinesListed)
        text += "\n...";
    return text;
}

} // namespace

double ConversionTask::fractionDone() const
{
    const std::size_t total = m_progress.bytesTotal;
    // A zero total gives 0 instead of dividing by zero; 250 bytes done of 1000 gives 0.25.
    return total > 0 ? static_cast<double>(m_progress.bytesDone) / static_cast<double>(total) : 0.0;
}

ConversionOutcome convertWithProgress(
    KeptOutput& output, const std::string& folder, const std::string& fileName, ProgressView& progressView)
{
    // The mark is taken before the worker starts, so rolling back to it leaves no trace of a
    // cancelled, refused or unkept file.
    const KeptOutput::Mark before = output.mark();
    ConversionProgress progress;
    ConversionTask task(progress);
    ConversionOutcome outcome;
    // The worker captures these locals by reference, so they must outlive it; the join below
    // ensures that.
    std::thread worker([&] {
        outcome = convert(output, folder, fileName, progress);
        task.markFinished();
    });
    progressView.showProgress("Converting " + fileName, task);
    worker.join();
    // A Cancel pressed while the dialog showed gives the file up, even when
    // the conversion had just reached its end: the user asked for the run as
    // it was, and what the dialog reported must not depend on timing.
    if (progress.cancelRequested && outcome.ending == ConversionOutcome::Ending::Converted)
        outcome.ending = ConversionOutcome::Ending::Cancelled;

    // Read only after the join, once the worker no longer writes to the output.
    outcome.keepingFailure = output.keepingFailure();
    if (outcome.ending == ConversionOutcome::Ending::Converted && outcome.keepingFailure)
        outcome.ending = ConversionOutcome::Ending::NotKept;
    if (outcome.ending != ConversionOutcome::Ending::Converted)
        output.rollBack(before);
    return outcome;
}

std::vector<std::string> conversionMessages(const ConversionOutcome& outcome, const std::string& fileName)
{
    // Each ending but Converted yields at most one message, and Cancelled yields none.
    switch (outcome.ending) {
    case ConversionOutcome::Ending::Cancelled:
        return {};
    case ConversionOutcome::Ending::OutOfMemory:
        return {outOfMemoryMessage(fileName)};
    case ConversionOutcome::Ending::Refused:
        return {outcome.report.counts.failureMessage(fileName)};
    case ConversionOutcome::Ending::NotKept:
        return {"Could not keep the conversion of " + fileName + ": " + outcome.keepingFailure.reason};
    case ConversionOutcome::Ending::Converted:
        break;
    }
    const ConversionReport& report = outcome.report;
    // A read failure yields only its own message, and no counts are reported.
    if (report.readFailure)
        return {std::string(kFileOpenErrorMessage) + "\n" + report.readFailure.reason};
    std::vector<std::string> messages;
    if (!report.counts.damage.empty())
        messages.push_back(report.counts.damageMessage(fileName));
    if (!report.counts.skipped.empty())
        messages.push_back(skippedLinesMessage(report.counts.skipped, fileName));
    // Zero records adds the no-access-point message after any damage and skipped-line messages.
    if (report.counts.records == 0)
        messages.push_back(noAccessPointsMessage(fileName, report.counts));
    return messages;
}

bool conversionTookAccessPoints(const ConversionOutcome& outcome)
{
    // Matches the case where conversionMessages reached the counts and at least one record was
    // taken.
    return outcome.ending == ConversionOutcome::Ending::Converted && !outcome.report.readFailure &&
        outcome.report.counts.records > 0;
}

} // namespace tarnivo
