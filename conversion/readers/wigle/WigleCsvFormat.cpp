/*
 * Recognises a WiGLE CSV by its first line and reads it whole through readWigleCsv. identify
 * strips a UTF-8 byte order mark, then answers Certain for a "WigleWifi-" pre-header or a column
 * line. open hands the raw bytes, unconverted, to the reader.
 */
#include "conversion/readers/wigle/WigleCsvFormat.h"

#include "conversion/model/TextEncoding.h"
#include "conversion/readers/TextShape.h"
#include "conversion/readers/WholeLogStream.h"
#include "conversion/readers/wigle/WigleCsvReader.h"

namespace tarnivo {

namespace {

bool isWigleColumnLine(std::string_view line)
{
    // Splits at bare commas, without quote handling. All four names must appear somewhere, as in
    // "MAC,SSID,AuthMode,...,CurrentLatitude,CurrentLongitude,...", and any other names are
    // ignored.
    bool mac = false, ssid = false, latitude = false, longitude = false;
    while (true) {
        const std::size_t comma = line.find(',');
        const std::string_view name = line.substr(0, comma);
        mac = mac || name == "MAC";
        ssid = ssid || name == "SSID";
        latitude = latitude || name == "CurrentLatitude" || name == "Latitude";
        longitude = longitude || name == "CurrentLongitude" || name == "Longitude";
        if (comma == std::string_view::npos)
            return mac && ssid && latitude && longitude;
        line.remove_prefix(comma + 1);
    }
}

class WigleCsvFormat : public LogFormatReader {
public:
    const char* name() const override { return "a WiGLE CSV"; }

    std::vector<std::string_view> fileEndings() const override { return {".csv", ".log"}; }

    Match identify(std::string_view firstBytes) const override
    {
        firstBytes = withoutByteOrderMark(firstBytes);
        const std::string_view line = firstLineOf(firstBytes);
        return line.substr(0, 10) == "WigleWifi-" || isWigleColumnLine(line) ? Match::Certain : Match::No;
    }

    std::unique_ptr<LogStream> open(const ReadTargets& targets, std::size_t totalBytes) const override
    {
        return std::make_unique<WholeLogStream>(
            [&targets](std::string bytes) {
                std::function<void(std::size_t)> progress;
                if (targets.progress)
                    progress = [&](std::size_t bytesRead) { targets.progress(bytesRead, bytes.size()); };
                return readWigleCsv(bytes, targets.takeRecord, progress, targets.layers);
            },
            totalBytes);
    }
};

} // namespace

const LogFormatReader& wigleCsvFormat()
{
    static const WigleCsvFormat format;
    return format;
}

} // namespace tarnivo
