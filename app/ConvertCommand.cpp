#include "ConvertCommand.h"

#include "OutputSet.h"
#include "ProgramVersion.h"
#include "SelectedOutputsRun.h"
#include "SummaryConverter.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <ostream>

namespace {

constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage = "Usage: tarnivo-convert FILE... [-o DIR]\n";
constexpr const char* kStandardInput = "-";

constexpr const char* kHelp =
    "Converts NetStumbler summary exports (*.kivel), WiGLE CSV logs and Kismet\n"
    "netxml logs into a map page and a Google Earth document. A file's content,\n"
    "not its name, tells which kind of log it is.\n"
    "\n"
    "All files go into one map, in the order given, centred on the first\n"
    "access point. Writes map.html and GoogleEarth.kml into DIR (default: the\n"
    "current folder), replacing both together or neither. FILE - is standard\n"
    "input. Lines that are not access points are skipped and listed on\n"
    "standard error; cell towers, Bluetooth devices, probes and sightings\n"
    "without a fix are left out and counted.\n"
    "\n"
    "  -o, --output DIR  folder for map.html and GoogleEarth.kml\n"
    "      --details     show security, channel, signal and time: icons and a\n"
    "                    legend by class on the page, styles, folders and data in\n"
    "                    the KML, and map.geojson beside them\n"
    "      --one-per-ap  one marker per MAC: of its records, the one with the\n"
    "                    best SNR, else the first\n"
    "  -h, --help        show this help\n"
    "      --version     show the version\n"
    "\n"
    "Exit status: 0 converted, 1 a file could not be read or written (or\n"
    "out of memory, or the messages could not be printed), 2 wrong usage.\n";

struct Options {
    std::vector<std::string> files;
    std::string outputFolder = ".";
    bool help = false;
    bool version = false;
    SelectedOutputs selected;
};

// The options, or nothing after telling err what is wrong.
std::optional<Options> parseArguments(const std::vector<std::string>& arguments, std::ostream& err)
{
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            options.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--details") {
            options.selected.details = true;
        } else if (argument == "--one-per-ap") {
            options.selected.onePerAccessPoint = true;
        } else if (argument == "-o" || argument == "--output") {
            if (++i == arguments.size()) {
                err << "tarnivo-convert: " << argument << " needs a folder\n" << kUsage;
                return std::nullopt;
            }
            options.outputFolder = arguments[i];
        } else {
            err << "tarnivo-convert: unknown option " << argument << '\n' << kUsage;
            return std::nullopt;
        }
    }
    if (options.files.empty() && !options.help && !options.version) {
        err << "tarnivo-convert: no export given\n" << kUsage;
        return std::nullopt;
    }
    return options;
}

std::string counted(std::size_t count, const char* singular, const char* plural)
{
    return std::to_string(count) + ' ' + (count == 1 ? singular : plural);
}

// Converts one file, or standard input for "-".
ConversionReport convertFile(SummaryConverter& converter, const std::string& file)
{
    if (file == kStandardInput) {
        ConversionReport report;
        report.path = file;
        std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
        report.fileRead = !std::cin.bad();
        if (!report.fileRead)
            report.readError = "read error";
        else
            report.counts = converter.convertExport(std::move(bytes));
        return report;
    }
    const std::filesystem::path path(file);
    return converter.ConvertSummary(path.parent_path().string(), path.filename().string());
}

// ", 14 GSM rows and 2 probes left out", or nothing.
std::string leftOutText(const std::vector<LeftOutCount>& leftOut)
{
    std::string text;
    for (std::size_t i = 0; i < leftOut.size(); ++i) {
        text += i == 0 ? ", " : i + 1 == leftOut.size() ? " and " : ", ";
        text += counted(leftOut[i].count, leftOut[i].singular.c_str(), leftOut[i].plural.c_str());
    }
    return text.empty() ? text : text + " left out";
}

// The exit status, made kFailed when what was printed could not be written.
int flushed(int status, std::ostream& out, std::ostream& err)
{
    out.flush();
    err.flush();
    return out && err ? status : kFailed;
}

// Converts the files into the output set; file is kept naming the file
// being converted, for the message when memory runs out.
int convertFiles(
    const Options& options, const std::string& siteBase, std::ostream& out, std::ostream& err, std::string& file)
{
    OutputSet output(options.outputFolder);
    TextSink& page = output.add(kMapFileName);
    TextSink& document = output.add(kEarthFileName);
    if (!output.open()) {
        err << "tarnivo-convert: " << output.failure().failureMessage() << '\n';
        return kFailed;
    }
    SummaryConverter converter(siteBase, page, document);
    std::size_t taken = 0;
    std::size_t skipped = 0;
    LogReadCounts leftOut;
    for (const std::string& name : options.files) {
        file = name;
        const ConversionReport report = convertFile(converter, file);
        if (!report.fileRead) {
            err << "tarnivo-convert: cannot read " << file << ": " << report.readError << '\n';
            return kFailed;
        }
        if (!report.counts.failure.empty()) {
            err << report.counts.failureMessage(file) << '\n';
            return kFailed;
        }
        for (const SkippedLine& line : report.counts.skipped)
            err << file << ':' << line.lineNumber << ": skipped: " << line.reason << '\n';
        if (report.counts.records == 0)
            err << noAccessPointsMessage(file) << '\n';
        taken += report.counts.records;
        skipped += report.counts.skipped.size();
        for (const LeftOutCount& kind : report.counts.leftOut)
            leftOut.leaveOut(kind.singular, kind.plural, kind.count);
    }

    converter.mapPage().writePageEnd(page);
    converter.earthDocument().writeDocumentEnd(document);
    if (!output.commit()) {
        err << "tarnivo-convert: " << output.failure().failureMessage() << '\n';
        return kFailed;
    }
    out << "Converted " << counted(options.files.size(), "file", "files") << ": "
        << counted(taken, "access point", "access points") << " taken, " << counted(skipped, "line", "lines")
        << " skipped" << leftOutText(leftOut.leftOut) << ". Wrote " << outputPath(options.outputFolder, kMapFileName)
        << " and " << outputPath(options.outputFolder, kEarthFileName) << '\n';
    return kConverted;
}

} // namespace

int runConvertCommand(
    const std::vector<std::string>& arguments, const std::string& siteBase, std::ostream& out, std::ostream& err)
{
    const std::optional<Options> options = parseArguments(arguments, err);
    if (!options)
        return flushed(kUsageError, out, err);
    if (options->help) {
        out << kUsage << '\n' << kHelp;
        return flushed(kConverted, out, err);
    }
    if (options->version) {
        out << "tarnivo-convert " << kVersionText << '\n';
        return flushed(kConverted, out, err);
    }
    std::string file;
    int status;
    try {
        if (options->selected.details || options->selected.onePerAccessPoint)
            status =
                runSelectedOutputs(options->files, options->outputFolder, options->selected, siteBase, out, err, file);
        else
            status = convertFiles(*options, siteBase, out, err, file);
    } catch (const std::bad_alloc&) {
        // The output set is gone by now, and its temporaries with it.
        err << "tarnivo-convert: " << outOfMemoryMessage(file) << '\n';
        status = kFailed;
    }
    return flushed(status, out, err);
}
