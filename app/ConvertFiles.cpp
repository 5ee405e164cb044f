#include "app/ConvertFiles.h"

#include "conversion/Conversion.h"
#include "conversion/ConversionMessages.h"
#include "conversion/CountedText.h"
#include "conversion/readers/FileReading.h"
#include "output/ConversionFiles.h"
#include "output/OutputFiles.h"
#include "output/OutputSet.h"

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

// "16 access points taken", or with one marker per access point, where
// records of one MAC are one access point, "3043 records, 2048 access
// points".
std::string takenClause(std::size_t records, std::optional<std::size_t> accessPoints)
{
    if (!accessPoints)
        return countedText(records, "access point", "access points") + " taken";
    return countedText(records, "record", "records") + ", " +
        countedText(*accessPoints, "access point", "access points");
}

// ", 3 access points excluded", or nothing when none was.
std::string excludedClause(std::size_t excluded)
{
    return excluded == 0 ? std::string() : ", " + countedText(excluded, "access point", "access points") + " excluded";
}

// Reads the exclude files into excluded; false after telling err what
// could not be read, or which lines are not entries.
bool readExcludeList(const ConvertRequest& request, ExcludeList& excluded, std::ostream& err)
{
    if (request.excludeNoMap)
        excluded.leaveOutNoMapNetworks();
    bool read = true;
    for (const std::string& file : request.excludeFiles) {
        std::string text;
        if (const Failure failure = readWholeFile(file, text)) {
            err << "tarnivo-convert: cannot read " << failure.path << ": " << failure.reason << '\n';
            return false;
        }
        for (const ExcludeProblem& problem : excluded.addEntries(text)) {
            err << file << ':' << problem.lineNumber << ": " << problem.reason << '\n';
            read = false;
        }
    }
    return read;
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

} // namespace

int convertFiles(
    const ConvertRequest& request, const std::string& siteBase, std::ostream& out, std::ostream& err, std::string& file)
{
    // A list that cannot be read in full would let through what it names:
    // nothing is written then.
    ConversionChoices choices;
    if (!readExcludeList(request, choices.excluded, err))
        return kFailed;
    if (request.onePerAccessPoint)
        choices.onePerAccessPoint = request.placement;
    OutputSet output(request.outputFolder);
    const ConversionFiles files =
        addConversionFiles(output, request.details, siteBase, request.kmz ? EarthFileForm::Kmz : EarthFileForm::Kml);
    if (!output.open()) {
        err << "tarnivo-convert: " << writeFailureMessage(output.failure()) << '\n';
        return kFailed;
    }
    // With one record per access point, the records wait in the conversion
    // until the last file has shown every sighting of each MAC.
    Conversion conversion(*files.outputs, std::move(choices));

    std::size_t taken = 0;
    std::size_t skipped = 0;
    std::size_t refused = 0;
    LogReadCounts leftOut;
    std::size_t timesNotRead = 0;
    for (const std::string& name : request.files) {
        file = name;
        const ConversionReport report = convertInput(conversion, file);
        const LogReadCounts& counts = report.counts;
        if (report.readFailure) {
            err << "tarnivo-convert: cannot read " << report.readFailure.path << ": " << report.readFailure.reason
                << '\n';
            return kFailed;
        }
        if (!counts.failure.empty()) {
            err << counts.failureMessage(file) << '\n';
            // A file refused before its first record gave nothing, so the
            // others still make the map; one that failed later has given
            // records that cannot be taken back, so the run is dropped.
            if (counts.records != 0)
                return kFailed;
            ++refused;
            continue;
        }
        if (!counts.damage.empty())
            err << counts.damageMessage(file) << '\n';
        for (const SkippedLine& line : counts.skipped)
            err << file << ':' << line.lineNumber << ": skipped: " << line.reason << '\n';
        if (counts.records == 0)
            err << noAccessPointsMessage(file, counts) << '\n';
        taken += counts.records;
        skipped += counts.skipped.size();
        for (const LeftOutCount& kind : counts.leftOut)
            leftOut.tally(kind);
        timesNotRead += counts.timesNotRead;
    }
    // An empty map would replace the one there: the earlier files stay.
    if (taken == 0) {
        err << "tarnivo-convert: " << kNothingWritten << '\n';
        return kFailed;
    }
    conversion.finish();
    if (!output.commit()) {
        err << "tarnivo-convert: " << writeFailureMessage(output.failure()) << '\n';
        return kFailed;
    }
    const std::size_t converted = request.files.size() - refused;
    out << "Converted "
        << (refused == 0 ? countedText(converted, "file", "files")
                         : std::to_string(converted) + " of " + countedText(request.files.size(), "file", "files"))
        << ": " << takenClause(taken, conversion.accessPointCount()) << ", " << countedText(skipped, "line", "lines")
        << " skipped" << leftOutClause(leftOut.leftOut) << timesNotReadClause(timesNotRead)
        << excludedClause(conversion.excludedCount());
    if (conversion.lacksPathTimes())
        out << ", no path: no record has a UTC time";
    out << ". Wrote " << writtenText(request.outputFolder, files.fileNames) << '\n';
    return refused == 0 ? kConverted : kFailed;
}

} // namespace tarnivo
