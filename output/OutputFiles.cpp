#include "output/OutputFiles.h"

#include <filesystem>

namespace tarnivo {

std::string outputPath(const std::string& folder, std::string_view fileName)
{
    return (std::filesystem::path(folder) / std::filesystem::path(fileName)).string();
}

std::string writeFailureMessage(const Failure& failure)
{
    return "Could not write " + failure.path + ": " + failure.reason;
}

} // namespace tarnivo
