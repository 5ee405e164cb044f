#include "windows/qt/ProgressDialog.h"

#include "windows/ConversionRun.h"

#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

namespace tarnivo {

namespace {

constexpr int kProgressSteps = 1000;
constexpr int kProgressIntervalMs = 50;

} // namespace

void showProgressDialog(const std::string& label, ConversionTask& task, QWidget* parent)
{
    QProgressDialog dialog(
        QFile::decodeName(QByteArray::fromStdString(label)), QStringLiteral("Cancel"), 0, kProgressSteps, parent);
    dialog.setObjectName(QStringLiteral("progress"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&task] { task.cancel(); });

    QEventLoop loop;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (dialog.wasCanceled())
            task.cancel();
        dialog.setValue(static_cast<int>(kProgressSteps * task.fractionDone()));
        if (task.finished())
            loop.quit();
    });
    ticker.start(kProgressIntervalMs);
    dialog.show();
    loop.exec();
    ticker.stop();
    // Closing a progress dialog tells it as a cancel; the conversion has
    // ended by now, and is not to be given up for that.
    QObject::disconnect(&dialog, &QProgressDialog::canceled, nullptr, nullptr);
    dialog.close();
}

} // namespace tarnivo
