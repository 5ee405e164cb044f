/*
 * Runs tarnivo-convert's command line. parseArguments turns the arguments into an Options that
 * holds a ConvertRequest. runConvertCommand then either prints help or version itself or hands the
 * request to convertFiles. Every way out passes through flushed, so a failure to print the
 * messages turns the status into 1. The help's lists of log formats and exports are built from the
 * reader and export tables, so they follow those tables. Running out of memory while converting is
 * caught here and reported with the name of the file being read.
 */
#include "app/ConvertCommand.h"

#include "app/ConvertFiles.h"
#include "conversion/ConversionMessages.h"
#include "conversion/placement/OuiTable.h"
#include "conversion/readers/LogFormats.h"
#include "platform/ProgramVersion.h"

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>

namespace tarnivo {

namespace {

// The exit statuses that runConvertCommand returns as the program's status: 0 converted, 1 a read,
// write or memory failure, 2 wrong usage.
constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// Printed after every usage error and at the head of the help.
constexpr const char* kUsage = "Usage: tarnivo-convert FILE... [-o DIR]\n";
// Used both as the text that valueAfter names for a missing value and in the message for a wrong
// one.
constexpr const char* kPlaceNames = "power, strongest or snr";
constexpr const char* kLayerNames = "wifi, bluetooth or cell, comma-separated";

// The help is split here so that exportsHelp's lines go between this part and kHelpAfterExports;
// its last line ends with a colon that those lines complete.
constexpr const char* kHelpAfterFormats =
    "A file of any other kind is refused by name, with what it seems to be,\n"
    "and nothing of it is written.\n"
    "\n"
    "All files go into one map, in the order given, centred on the first\n"
    "access point. Writes map.html and GoogleEarth.kml into DIR (default: the\n"
    "current folder), replacing both together or neither; when no file gives\n"
    "an access point, nothing is written and the earlier files stay. FILE - is\n"
    "standard input. Lines that are not access points are skipped and listed\n"
    "on standard error; cell towers, Bluetooth devices (unless --layers asks\n"
    "for them), probes and sightings without a fix are left out and counted.\n"
    "\n"
    "  -o, --output DIR  folder for map.html and GoogleEarth.kml, made with its\n"
    "                    parents when it is missing\n"
    "      --details     show security, channel, signal, time and maker: icons\n"
    "                    and a legend by class on the page, styles, folders and\n"
    "                    data in the KML, and map.geojson beside them; the KML\n"
    "                    and GeoJSON draw the path driven too\n"
    "      --kmz         write GoogleEarth.kmz, the KML zipped as Google Earth\n"
    "                    writes it, in place of GoogleEarth.kml\n"
    "      --layers LIST  what to map, comma-separated: wifi (the default),\n"
    "                    bluetooth, cell; the KML gets a folder for each, the\n"
    "                    GeoJSON a layer property, the details page a toggle;\n"
    "                    the map page without --details shows Wi-Fi alone\n"
    "      --one-per-ap  one marker per MAC, placed from all its records\n"
    "      --place RULE  where --one-per-ap places an access point: power (the\n"
    "                    default), the centroid of its sightings weighted by\n"
    "                    received power; strongest, the sighting with the best\n"
    "                    signal; snr, the record with the best SNR, else the first\n"
    "      --exclude FILE  leave out the MACs, MAC prefixes, ssid:NAME and\n"
    "                    area:LAT,LON,METRES that FILE lists, one a line\n"
    "      --exclude-nomap  leave out networks whose name ends in _nomap or\n"
    "                    holds _optout\n"
    "      --watch FILE  mark what FILE lists, as --exclude lists it, and\n"
    "                    ssid~TEXT for names holding TEXT in any case: in the\n"
    "                    data of --details and of every export, and counted\n"
    "                    in the summary; what is excluded stays out\n"
    "      --export LIST  also write into DIR the files that LIST names,\n"
    "                    comma-separated, replaced with the others or none:\n";

// Follows the export lines; its exit statuses match the constants above.
constexpr const char* kHelpAfterExports =
    "  -h, --help        show this help\n"
    "      --version     show the version\n"
    "\n"
    "Exit status: 0 converted, 1 a file could not be read, was refused (the\n"
    "others are converted all the same) or could not be written, no file gave\n"
    "an access point, or out of memory, or the messages could not be printed;\n"
    "2 wrong usage.\n";

// "                    wigle-csv  wigle.csv, WiGLE CSV 1.4 ...": a line per
// export, from their table.
std::string exportsHelp()
{
    std::string help;
    for (const ExportFile& file : exportFiles()) {
        // The name is indented 20 spaces and padded to 31 characters, so the description starts at
        // column 32; for example "wigle-csv", 9 characters, gets 2 spaces of padding.
        std::string line = std::string("                    ") + file.name;
        line.resize(31, ' ');
        help += line + file.description + '\n';
    }
    return help;
}

// The help, its lists of logs and exports read from the tables of readers
// and exports.
std::string helpText()
{
    std::string help =
        "Converts logs of Wi-Fi scanners into a map page and a Google Earth\n"
        "document. A file's content, not its name, tells which of these it is:\n";
    // Each reader's name on its own line, indented two spaces, in the order logFormatReaders
    // gives.
    for (const LogFormatReader* reader : logFormatReaders())
        help += std::string("  ") + reader->name() + '\n';
    return help + kHelpAfterFormats + exportsHelp() + kHelpAfterExports;
}

// The request plus what it cannot hold: help and version answer without converting, and
// placementGiven tells a given --place from the default Power that request.placement already has.
struct Options {
    ConvertRequest request;
    bool help = false;
    bool version = false;
    bool placementGiven = false;
};

// The value that follows the option at i, moving i on to it; null after
// telling err that it is missing.
const std::string* valueAfter(
    const std::vector<std::string>& arguments, std::size_t& i, const char* needed, std::ostream& err)
{
    // Moves i onto the value. When the option was the last argument, arguments[i - 1] is that
    // option, so "-o" at the end prints "-o needs a folder".
    if (++i == arguments.size()) {
        err << "tarnivo-convert: " << arguments[i - 1] << " needs " << needed << '\n' << kUsage;
        return nullptr;
    }
    return &arguments[i];
}

// Adds the exports that list names, comma-separated, each once; false after
// telling err of a name that is none.
bool addExports(std::string_view list, std::vector<const ExportFile*>& exports, std::ostream& err)
{
    // Splits at each comma. For "a,b,a", a is added, then b, then a is found already present and
    // skipped. The last piece has no comma, so the loop returns true there.
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const ExportFile* file = exportNamed(name);
        if (!file) {
            err << "tarnivo-convert: --export needs " << exportNamesText() << ", not " << name << '\n' << kUsage;
            return false;
        }
        // Compared by pointer into the export table, so each export is kept once, in the order it
        // was first named.
        if (std::find(exports.begin(), exports.end(), file) == exports.end())
            exports.push_back(file);
        if (comma == std::string_view::npos)
            return true;
        list.remove_prefix(comma + 1);
    }
}

// The options, or nothing after telling err what is wrong.
std::optional<Options> parseArguments(const std::vector<std::string>& arguments, std::ostream& err)
{
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // File arguments are anything after "--", an empty argument, anything not starting with
        // '-', and "-" alone for standard input. Files and options can be mixed, and file order is
        // kept.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            options.request.files.push_back(argument);
        } else if (argument == "--") {
            // From here on, even "-o" or "--help" is taken as a file name.
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--details") {
            options.request.details = true;
        } else if (argument == "--kmz") {
            options.request.kmz = true;
        } else if (argument == "--one-per-ap") {
            options.request.onePerAccessPoint = true;
        } else if (argument == "--exclude-nomap") {
            options.request.excludeNoMap = true;
        } else if (argument == "-o" || argument == "--output") {
            const std::string* folder = valueAfter(arguments, i, "a folder", err);
            if (!folder)
                return std::nullopt;
            // Given twice, the last -o wins, while --exclude and --watch gather every file they
            // are given.
            options.request.outputFolder = *folder;
        } else if (argument == "--exclude") {
            const std::string* file = valueAfter(arguments, i, "a file", err);
            if (!file)
                return std::nullopt;
            options.request.excludeFiles.push_back(*file);
        } else if (argument == "--export") {
            const std::string* names = valueAfter(arguments, i, "a list of exports", err);
            if (!names || !addExports(*names, options.request.exports, err))
                return std::nullopt;
        } else if (argument == "--watch") {
            const std::string* file = valueAfter(arguments, i, "a file", err);
            if (!file)
                return std::nullopt;
            options.request.watchFiles.push_back(*file);
        } else if (argument == "--layers") {
            const std::string* names = valueAfter(arguments, i, kLayerNames, err);
            if (!names)
                return std::nullopt;
            // The whole comma-separated value is parsed at once; the request's layers are
            // replaced, not added to.
            const std::optional<LayerSet> layers = LayerSet::named(*names);
            if (!layers) {
                err << "tarnivo-convert: --layers needs " << kLayerNames << ", not " << *names << '\n' << kUsage;
                return std::nullopt;
            }
            options.request.layers = *layers;
        } else if (argument == "--place") {
            const std::string* name = valueAfter(arguments, i, kPlaceNames, err);
            if (!name)
                return std::nullopt;
            const std::optional<PlacementRule> rule = placementRuleNamed(*name);
            if (!rule) {
                err << "tarnivo-convert: --place needs " << kPlaceNames << ", not " << *name << '\n' << kUsage;
                return std::nullopt;
            }
            options.request.placement = *rule;
            options.placementGiven = true;
        } else {
            err << "tarnivo-convert: unknown option " << argument << '\n' << kUsage;
            return std::nullopt;
        }
    }
    // Checked after the loop, so --place may come before or after --one-per-ap.
    if (options.placementGiven && !options.request.onePerAccessPoint) {
        err << "tarnivo-convert: --place places the one marker of --one-per-ap; give both\n" << kUsage;
        return std::nullopt;
    }
    // Without files there is nothing to convert, unless help or version was asked for.
    if (options.request.files.empty() && !options.help && !options.version) {
        err << "tarnivo-convert: no export given\n" << kUsage;
        return std::nullopt;
    }
    return options;
}

// The exit status, made kFailed when what was printed could not be written.
int flushed(int status, std::ostream& out, std::ostream& err)
{
    // Flushing makes any failed write show in the stream state. A usage error whose message could
    // not be printed therefore ends with 1 rather than 2.
    out.flush();
    err.flush();
    return out && err ? status : kFailed;
}

} // namespace

int runConvertCommand(
    const std::vector<std::string>& arguments, const std::string& siteBase, std::ostream& out, std::ostream& err)
{
    const std::optional<Options> options = parseArguments(arguments, err);
    if (!options)
        return flushed(kUsageError, out, err);
    // Help is checked before version, so asking for both prints only the help.
    if (options->help) {
        out << kUsage << '\n' << helpText();
        return flushed(kConverted, out, err);
    }
    if (options->version) {
        out << "tarnivo-convert " << kVersionText << '\n'
            << "Makers of MAC prefixes: the IEEE's lists of " << kOuiTableDate << '\n';
        return flushed(kConverted, out, err);
    }
    // Declared outside the try so the catch can name the file that was being read. convertFiles
    // sets it before each input, and it stays empty if memory ran out before the first file.
    std::string file;
    int status;
    try {
        status = convertFiles(options->request, siteBase, out, err, file);
    } catch (const std::bad_alloc&) {
        // The output set is gone by now, and its temporaries with it.
        err << "tarnivo-convert: " << outOfMemoryMessage(file) << '\n';
        status = kFailed;
    }
    // A conversion's status still becomes 1 if its summary line could not be written.
    return flushed(status, out, err);
}

} // namespace tarnivo
