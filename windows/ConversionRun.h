#pragma once

#include "conversion/Conversion.h"
#include "conversion/ConversionProgress.h"

#include <string>
#include <vector>

namespace tarnivo {

class KeptOutput;

// The first line of the message for a file that could not be read, or when
// no file was selected; the system's reason follows on a second line.
inline constexpr const char* kFileOpenErrorMessage = "File open error, Please select a file first.";

// How a conversion the window ran ended.
struct ConversionOutcome {
    // Refused: a log of no kind Tarnivo reads, or a netxml that is not well-formed.
    enum class Ending { Converted, Cancelled, OutOfMemory, NotKept, Refused };
    Ending ending = Ending::Converted;
    ConversionReport report;
    Failure keepingFailure; // why the output could not be kept, for NotKept
};

// A conversion running on a thread of its own, as the window that waits for
// it sees it. Every call is safe from any thread.
class ConversionTask {
public:
    explicit ConversionTask(ConversionProgress& progress)
        : m_progress(progress)
    {
    }

    // How much of the file has been converted, from 0 to 1.
    double fractionDone() const;
    // True once the conversion has ended, whatever its ending.
    bool finished() const { return m_finished; }
    // Asks the conversion to give up; it then ends as Cancelled.
    void cancel() { m_progress.cancelRequested = true; }

    // Called by the conversion's thread as its last step.
    void markFinished() { m_finished = true; }

private:
    ConversionProgress& m_progress;
    std::atomic<bool> m_finished {false};
};

// What a toolkit shows while a conversion runs: a modal progress dialog with
// the label and a Cancel command, over the window that started it.
class ProgressView {
public:
    virtual ~ProgressView() = default;

    // Shows the dialog and keeps every window repainting until
    // task.finished(); meanwhile shows task.fractionDone() every few tens of
    // milliseconds and calls task.cancel() when Cancel is pressed. Returns
    // once the task has finished and the dialog is gone. Called on the
    // window's thread; the conversion runs on a thread of its own.
    virtual void showProgress(const std::string& label, ConversionTask& task) = 0;
};

// Converts the file fileName in folder into the run's kept output on a
// thread of its own, while progressView shows how far it has come. Its
// Cancel gives the conversion up, and so does running out of memory or room
// to keep its output, or a file refused: the run is then as it was before
// the file.
ConversionOutcome convertWithProgress(
    KeptOutput& output, const std::string& folder, const std::string& fileName, ProgressView& progressView);

// The messages the window shows after a conversion, in order: the lines
// skipped, that the file held no access point, why it could not be read or
// converted. Empty when there is nothing to say.
std::vector<std::string> conversionMessages(const ConversionOutcome& outcome, const std::string& fileName);

// True when the conversion read its file and took at least one access point:
// only then do the commands, the main window and the picker change.
bool conversionTookAccessPoints(const ConversionOutcome& outcome);

} // namespace tarnivo
