#include "ConvertCommand.h"

#include "IncrementalOutputFiles.h"
#include "ProgramVersion.h"
#include "SummaryConverter.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace {

constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage = "Usage: tarnivo-convert FILE... [-o DIR]\n";

constexpr const char* kHelp =
    "Converts NetStumbler summary exports (*.kivel) into a map page and a\n"
    "Google Earth document.\n"
    "\n"
    "All files go into one map, in the order given, centred on the first\n"
    "access point. Writes map.html and GoogleEarth.kml into DIR (default: the\n"
    "current folder), replacing earlier ones whole. Lines that are not access\n"
    "points are skipped and listed on standard error.\n"
    "\n"
    "  -o, --output DIR  folder for map.html and GoogleEarth.kml\n"
    "  -h, --help        show this help\n"
    "      --version     show the version\n"
    "\n"
    "Exit status: 0 converted, 1 a file could not be read or written,\n"
    "2 wrong usage.\n";

struct Options {
    std::vector<std::string> files;
    std::string outputFolder = ".";
    bool help = false;
    bool version = false;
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

} // namespace

int runConvertCommand(
    const std::vector<std::string>& arguments, const std::string& siteBase, std::ostream& out, std::ostream& err)
{
    const std::optional<Options> options = parseArguments(arguments, err);
    if (!options)
        return kUsageError;
    if (options->help) {
        out << kUsage << '\n' << kHelp;
        return kConverted;
    }
    if (options->version) {
        out << "tarnivo-convert " << kVersionText << '\n';
        return kConverted;
    }

    SummaryConverter converter(siteBase);
    IncrementalOutputFiles output(options->outputFolder, converter.mapPage(), converter.earthDocument());
    if (!output.open()) {
        err << "tarnivo-convert: " << output.failure().failureMessage() << '\n';
        return kFailed;
    }
    std::size_t taken = 0;
    std::size_t skipped = 0;
    for (const std::string& file : options->files) {
        const std::filesystem::path path(file);
        const ConversionReport report = converter.ConvertSummary(
            path.parent_path().string(), path.filename().string(), [&output] { output.afterRecord(); });
        if (!report.fileRead) {
            err << "tarnivo-convert: cannot read " << file << ": " << report.readError << '\n';
            return kFailed;
        }
        for (const SkippedLine& line : report.counts.skipped)
            err << file << ':' << line.lineNumber << ": skipped: " << line.reason << '\n';
        taken += report.counts.records;
        skipped += report.counts.skipped.size();
    }

    if (!output.finish()) {
        err << "tarnivo-convert: " << output.failure().failureMessage() << '\n';
        return kFailed;
    }
    out << "Converted " << counted(options->files.size(), "file", "files") << ": "
        << counted(taken, "access point", "access points") << " taken, " << counted(skipped, "line", "lines")
        << " skipped. Wrote " << outputPath(options->outputFolder, kMapFileName) << " and "
        << outputPath(options->outputFolder, kEarthFileName) << '\n';
    return kConverted;
}
