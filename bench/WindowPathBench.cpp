// Measures the window's path: the picker's conversion of an export on a
// thread of its own behind the progress dialog, then both save commands.
// Prints the conversion's time (wall and processor), the longest pause of the event loop while
// it ran (the window repaints no less often than that), the saving's time,
// the output's size and the peak memory. Runs offscreen.
//
//   window-path-bench FILE OUTPUT-FOLDER

#include "output/DesktopCommands.h"
#include "windows/ConversionRun.h"
#include "windows/KeptOutput.h"
#include "windows/qt/ProgressDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

using namespace tarnivo;

namespace {

// Processor time of all the program's threads so far: on a machine shared
// with other work, steadier than the wall clock.
double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The Qt window's progress view: its progress dialog, over no window.
struct ProgressDialogView : ProgressView {
    void showProgress(const std::string& label, ConversionTask& task) override
    {
        showProgressDialog(label, task, nullptr);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-path-bench FILE OUTPUT-FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::filesystem::path file(argv[1]);
    const std::string folder = argv[2];

    // The event loop's heartbeat: a timer that should fire every 10 ms.
    QElapsedTimer sinceBeat;
    qint64 longestPause = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { longestPause = std::max(longestPause, sinceBeat.restart()); });

    KeptOutput output("https://maps.example.net");
    ProgressDialogView progressView;
    const auto start = std::chrono::steady_clock::now();
    const double processorAtStart = processorSeconds();
    sinceBeat.start();
    heartbeat.start(10);
    const ConversionOutcome outcome =
        convertWithProgress(output, file.parent_path().string(), file.filename().string(), progressView);
    heartbeat.stop();
    const auto converted = std::chrono::steady_clock::now();
    const double conversionProcessor = processorSeconds() - processorAtStart;
    if (outcome.ending != ConversionOutcome::Ending::Converted || outcome.report.readFailure) {
        std::fprintf(stderr, "%s: not converted\n", argv[1]);
        return 1;
    }
    const Failure page = saveTextFile(folder, kMapFileName, [&](TextSink& sink) { return output.writeMapPage(sink); });
    const Failure document =
        saveTextFile(folder, kEarthFileName, [&](TextSink& sink) { return output.writeEarthDocument(sink); });
    const auto saved = std::chrono::steady_clock::now();
    if (page || document) {
        std::fprintf(stderr, "not saved\n");
        return 1;
    }

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double outputMegabytes = static_cast<double>(std::filesystem::file_size(outputPath(folder, kMapFileName)) +
                                       std::filesystem::file_size(outputPath(folder, kEarthFileName))) /
        1e6;
    const double peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::printf(
        "window %9zu records  convert %6.3f s (processor %6.3f s)  longest pause %4lld ms  save %6.3f s  output %7.1f "
        "MB  "
        "peak %7.1f MB (%.2f x output)\n",
        outcome.report.counts.records, std::chrono::duration<double>(converted - start).count(), conversionProcessor,
        static_cast<long long>(longestPause), std::chrono::duration<double>(saved - converted).count(), outputMegabytes,
        peakMegabytes, peakMegabytes / outputMegabytes);
    return 0;
}
