/*
 * Small path helpers for output files: joining paths through UTF-8, making random names beside a
 * file, and the user's failure message.
 */
#include "output/OutputFiles.h"

#include "platform/Utf8Path.h"

#include <filesystem>
#include <random>

namespace tarnivo {

std::string outputPath(const std::string& folder, std::string_view fileName)
{
    return utf8Name(utf8Path(folder) / utf8Path(fileName));
}

std::string besideName(const std::string& path, const char* kind)
{
    // A single device serves every call, e.g. "map.html" + ".part-" + a random number.
    static std::random_device entropy;
    return path + kind + std::to_string(entropy());
}

std::string writeFailureMessage(const Failure& failure)
{
    return "Could not write " + failure.path + ": " + failure.reason;
}

} // namespace tarnivo
