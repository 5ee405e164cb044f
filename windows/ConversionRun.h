#pragma once

#include "conversion/SummaryConverter.h"

#include <QString>

#include <string>

class QWidget;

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

// Converts one export into the run's kept output on a thread of its own,
// while a progress dialog (object name "progress") over parent shows how far
// it has come and the windows go on repainting. Its Cancel gives the
// conversion up, and so does running out of memory or room to keep its
// output, or a file refused: the run is then as it was before the file.
ConversionOutcome convertWithProgress(
    KeptOutput& output, const std::string& folder, const std::string& fileName, QWidget* parent);

// The messages the window shows after a conversion, in order: the lines
// skipped, that the file held no access point, why it could not be read or
// converted. Empty when there is nothing to say.
QStringList conversionMessages(const ConversionOutcome& outcome, const QString& fileName);

} // namespace tarnivo
