#include "windows/ConversionRun.h"

#include "windows/KeptOutput.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <new>
#include <thread>

namespace tarnivo {

namespace {

// The skipped lines a message lists; the rest are only counted.
constexpr std::size_t kSkippedLinesListed = 5;
constexpr int kProgressSteps = 1000;
constexpr int kProgressIntervalMs = 50;

ConversionOutcome convert(
    KeptOutput& output, const std::string& folder, const std::string& fileName, ConversionProgress& progress)
{
    ConversionOutcome outcome;
    try {
        outcome.report = output.converter().ConvertSummary(folder, fileName, &progress);
        if (!outcome.report.counts.failure.empty())
            outcome.ending = ConversionOutcome::Ending::Refused;
    } catch (const ConversionCancelled&) {
        outcome.ending = ConversionOutcome::Ending::Cancelled;
    } catch (const std::bad_alloc&) {
        outcome.ending = ConversionOutcome::Ending::OutOfMemory;
    }
    return outcome;
}

} // namespace

ConversionOutcome convertWithProgress(
    KeptOutput& output, const std::string& folder, const std::string& fileName, QWidget* parent)
{
    const KeptOutput::Mark before = output.mark();
    ConversionProgress progress;
    QProgressDialog dialog(QStringLiteral("Converting %1").arg(QString::fromStdString(fileName)),
        QStringLiteral("Cancel"), 0, kProgressSteps, parent);
    dialog.setObjectName(QStringLiteral("progress"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&progress] { progress.cancelRequested = true; });

    QEventLoop loop;
    QTimer ticker;
    ConversionOutcome outcome;
    std::atomic<bool> done {false};
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (dialog.wasCanceled())
            progress.cancelRequested = true;
        const std::size_t total = progress.bytesTotal;
        if (total > 0)
            dialog.setValue(static_cast<int>(kProgressSteps * static_cast<double>(progress.bytesDone) / total));
        if (done)
            loop.quit();
    });
    std::thread worker([&] {
        outcome = convert(output, folder, fileName, progress);
        done = true;
    });
    ticker.start(kProgressIntervalMs);
    dialog.show();
    loop.exec();
    worker.join();
    ticker.stop();
    dialog.close();

    outcome.keepingFailure = output.keepingFailure();
    if (outcome.ending == ConversionOutcome::Ending::Converted && outcome.keepingFailure)
        outcome.ending = ConversionOutcome::Ending::NotKept;
    if (outcome.ending != ConversionOutcome::Ending::Converted)
        output.rollBack(before);
    return outcome;
}

QStringList conversionMessages(const ConversionOutcome& outcome, const QString& fileName)
{
    if (outcome.ending == ConversionOutcome::Ending::Cancelled)
        return {};
    if (outcome.ending == ConversionOutcome::Ending::OutOfMemory)
        return {QString::fromStdString(outOfMemoryMessage(fileName.toStdString()))};
    if (outcome.ending == ConversionOutcome::Ending::Refused)
        return {QString::fromStdString(outcome.report.counts.failureMessage(fileName.toStdString()))};
    if (outcome.ending == ConversionOutcome::Ending::NotKept)
        return {QStringLiteral("Could not keep the conversion of %1: %2")
                    .arg(fileName, QString::fromStdString(outcome.keepingFailure.reason))};
    const ConversionReport& report = outcome.report;
    if (report.readFailure)
        return {QString::fromLatin1(kFileOpenErrorMessage) + '\n' + QString::fromStdString(report.readFailure.reason)};
    QStringList messages;
    if (!report.counts.damage.empty())
        messages.append(QString::fromStdString(report.counts.damageMessage(fileName.toStdString())));
    const std::vector<SkippedLine>& skipped = report.counts.skipped;
    if (!skipped.empty()) {
        QString text = QStringLiteral("%1: %2 %3 skipped")
                           .arg(fileName)
                           .arg(skipped.size())
                           .arg(skipped.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
        for (std::size_t i = 0; i < skipped.size() && i < kSkippedLinesListed; ++i)
            text += QStringLiteral("\n%1: %2").arg(skipped[i].lineNumber).arg(QString::fromLatin1(skipped[i].reason));
        if (skipped.size() > kSkippedLinesListed)
            text += QStringLiteral("\n...");
        messages.append(text);
    }
    if (report.counts.records == 0)
        messages.append(QString::fromStdString(noAccessPointsMessage(fileName.toStdString())));
    return messages;
}

} // namespace tarnivo
