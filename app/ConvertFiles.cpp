#include "app/ConvertFiles.h"

#include "conversion/Conversion.h"
#include "conversion/ConversionMessages.h"
#include "conversion/CountedText.h"
#include "conversion/readers/FileReading.h"
#include "output/ConversionFiles.h"
#include "output/OutputFiles.h"
#include "output/OutputSet.h"
#include "platform/Utf8Path.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <ostream>

namespace tarnivo {

namespace {

constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr const char* kStandardInput = "-";
constexpr const char* kNothingWritten = "no access points in what was given: nothing written";

// Converts the log in file, or on standard input for "-".
ConversionReport convertInput(Conversion& conversion, const std::string& file)
{
    if (file != kStandardInput)
        return conversion.convertFile(file);
    ConversionReport report;
    std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad())
        report.readFailure = {file, "read error"};
    else
        report.counts = conversion.convertLog(std::move(bytes));
    return report;
}

// Reads the exclude or watch files into list; false after telling err what
// could not be read, or which lines are not entries.
template <typename List> bool readListFiles(const std::vector<std::string>& files, List& list, std::ostream& err)
{
    bool read = true;
    for (const std::string& file : files) {
        std::string text;
        if (const Failure failure = readWholeFile(file, text)) {
            err << "tarnivo-convert: cannot read " << failure.path << ": " << failure.reason << '\n';
            return false;
        }
        for (const ExcludeProblem& problem : list.addEntries(text)) {
            err << file << ':' << problem.lineNumber << ": " << problem.reason << '\n';
            read = false;
        }
    }
    return read;
}

// ", 14 cell towers and 2 probes left out", or nothing.
std::string leftOutClause(const std::vector<LeftOutCount>& leftOut)
{
    return leftOut.empty() ? std::string() : ", " + leftOutText(leftOut) + " left out";
}

// ", 533 times not read", or nothing when every time was read.
std::string timesNotReadClause(std::size_t timesNotRead)
{
    return timesNotRead == 0 ? std::string() : ", " + countedText(timesNotRead, "time", "times") + " not read";
}

// "16 access points", "120 Bluetooth devices"...
std::string layerCountText(Layer layer, std::size_t count)
{
    switch (layer) {
    case Layer::Wifi:
        break;
    case Layer::Bluetooth:
        return countedText(count, "Bluetooth device", "Bluetooth devices");
    case Layer::Cell:
        return countedText(count, "cell tower", "cell towers");
    }
    return countedText(count, "access point", "access points");
}

// "16 access points taken", or with one marker per access point, where
// records of one MAC are one access point, "3043 records, 2048 access
// points". With more layers than Wi-Fi, each layer asked for is counted:
// "16 access points, 120 Bluetooth devices, 4 cell towers taken".
std::string takenClause(std::size_t records, const Conversion& conversion, LayerSet layers)
{
    std::string counts;
    if (layers.isWifiOnly()) {
        counts = layerCountText(Layer::Wifi, conversion.accessPointCount().value_or(records));
    } else {
        for (const Layer layer : kLayers) {
            if (layers.has(layer))
                counts += (counts.empty() ? "" : ", ") + layerCountText(layer, conversion.layerCount(layer));
        }
    }
    if (!conversion.accessPointCount())
        return counts + " taken";
    return countedText(records, "record", "records") + ", " + counts;
}

// ", 3 access points excluded", or nothing when none was.
std::string excludedClause(std::size_t excluded)
{
    return excluded == 0 ? std::string() : ", " + countedText(excluded, "access point", "access points") + " excluded";
}

// ", 2 watched" when a watch list was given, else nothing.
std::string watchedClause(bool watching, std::size_t watched)
{
    return watching ? ", " + std::to_string(watched) + " watched" : std::string();
}

// "map.html and GoogleEarth.kml", or "map.html, GoogleEarth.kml and
// map.geojson", each in folder.
std::string writtenText(const std::string& folder, const std::vector<std::string_view>& fileNames)
{
    std::vector<std::string> paths;
    for (const std::string_view name : fileNames)
        paths.push_back(outputPath(folder, name));
    return listedText(paths);
}

// What the files of a run gave, for its summary line.
struct RunTally {
    std::size_t files = 0;
    std::size_t refused = 0;
    std::size_t taken = 0;
    std::size_t skipped = 0;
    LogReadCounts leftOut;
    std::size_t timesNotRead = 0;

    void add(const LogReadCounts& counts)
    {
        taken += counts.records;
        skipped += counts.skipped.size();
        for (const LeftOutCount& kind : counts.leftOut)
            leftOut.tally(kind);
        timesNotRead += counts.timesNotRead;
    }
};

// How the conversion of one file ended, for the run.
enum class FileEnding { Read, Refused, RunDropped };

// Tells err what the user should know of reading file.
FileEnding reportFile(const std::string& file, const ConversionReport& report, std::ostream& err)
{
    const LogReadCounts& counts = report.counts;
    if (report.readFailure) {
        err << "tarnivo-convert: cannot read " << report.readFailure.path << ": " << report.readFailure.reason << '\n';
        return FileEnding::RunDropped;
    }
    if (!counts.failure.empty()) {
        err << counts.failureMessage(file) << '\n';
        // A file refused before its first record gave nothing, so the
        // others still make the map; one that failed later has given
        // records that cannot be taken back, so the run is dropped.
        return counts.records == 0 ? FileEnding::Refused : FileEnding::RunDropped;
    }
    if (!counts.damage.empty())
        err << counts.damageMessage(file) << '\n';
    for (const SkippedLine& line : counts.skipped)
        err << file << ':' << line.lineNumber << ": skipped: " << line.reason << '\n';
    if (counts.records == 0)
        err << noAccessPointsMessage(file, counts) << '\n';
    return FileEnding::Read;
}

// "Converted 2 of 3 files: 16 access points taken, 1 line skipped, ...
// Wrote map.html and GoogleEarth.kml".
void reportRun(const RunTally& tally, const Conversion& conversion, const ConvertRequest& request,
    const std::vector<std::string_view>& fileNames, std::ostream& out)
{
    const std::size_t converted = tally.files - tally.refused;
    out << "Converted "
        << (tally.refused == 0 ? countedText(converted, "file", "files")
                               : std::to_string(converted) + " of " + countedText(tally.files, "file", "files"))
        << ": " << takenClause(tally.taken, conversion, request.layers) << ", "
        << countedText(tally.skipped, "line", "lines") << " skipped" << leftOutClause(tally.leftOut.leftOut)
        << timesNotReadClause(tally.timesNotRead) << excludedClause(conversion.excludedCount())
        << watchedClause(!request.watchFiles.empty(), conversion.watchedCount());
    if (conversion.lacksPathTimes())
        out << ", no path: no record has a UTC time";
    out << ". Wrote " << writtenText(request.outputFolder, fileNames) << '\n';
}

} // namespace

int convertFiles(
    const ConvertRequest& request, const std::string& siteBase, std::ostream& out, std::ostream& err, std::string& file)
{
    // A list that cannot be read in full would let through what it names,
    // or leave unmarked what it watches: nothing is written then.
    ConversionChoices choices;
    if (request.excludeNoMap)
        choices.excluded.leaveOutNoMapNetworks();
    if (!readListFiles(request.excludeFiles, choices.excluded, err) ||
        !readListFiles(request.watchFiles, choices.watched, err))
        return kFailed;
    if (request.onePerAccessPoint)
        choices.onePerAccessPoint = request.placement;
    choices.layers = request.layers;
    // A folder named with -o that is not there yet is made, as mkdir -p
    // makes it: a new user should not have to guess why nothing could be
    // written.
    std::error_code error;
    std::filesystem::create_directories(utf8Path(request.outputFolder), error);
    if (error) {
        err << "tarnivo-convert: cannot make " << request.outputFolder << ": " << error.message() << '\n';
        return kFailed;
    }
    OutputSet output(request.outputFolder);
    const ConversionFiles files = addConversionFiles(output, request.details, siteBase,
        request.kmz ? EarthFileForm::Kmz : EarthFileForm::Kml, request.exports, request.layers);
    if (!output.open()) {
        err << "tarnivo-convert: " << writeFailureMessage(output.failure()) << '\n';
        return kFailed;
    }
    // With one record per access point, the records wait in the conversion
    // until the last file has shown every sighting of each MAC.
    Conversion conversion(*files.outputs, std::move(choices));
    RunTally tally;
    for (const std::string& name : request.files) {
        file = name;
        const ConversionReport report = convertInput(conversion, file);
        ++tally.files;
        switch (reportFile(file, report, err)) {
        case FileEnding::RunDropped:
            return kFailed;
        case FileEnding::Refused:
            ++tally.refused;
            break;
        case FileEnding::Read:
            tally.add(report.counts);
            break;
        }
    }
    // An empty map would replace the one there: the earlier files stay.
    if (tally.taken == 0) {
        err << "tarnivo-convert: " << kNothingWritten << '\n';
        return kFailed;
    }
    conversion.finish();
    if (!output.commit()) {
        err << "tarnivo-convert: " << writeFailureMessage(output.failure()) << '\n';
        return kFailed;
    }
    reportRun(tally, conversion, request, files.fileNames, out);
    return tally.refused == 0 ? kConverted : kFailed;
}

} // namespace tarnivo
