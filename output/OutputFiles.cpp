#include "OutputFiles.h"

#include "WholeFileWriter.h"

#include <filesystem>

namespace {

template <std::size_t N>
SaveResult writeTextFile(const std::string& folder, const char* fileName, const std::array<std::string_view, N>& text)
{
    SaveResult result;
    result.path = outputPath(folder, fileName);
    std::vector<std::string_view> parts(text.begin(), text.end());
    parts.push_back(kFileEnd);
    result.saved = writeWholeFile(result.path, parts, result.error);
    return result;
}

} // namespace

std::string outputPath(const std::string& folder, const char* fileName)
{
    return (std::filesystem::path(folder) / fileName).string();
}

std::string SaveResult::failureMessage() const { return "Could not write " + path + ": " + error; }

SaveResult writeMapPage(const std::string& folder, const MapPageBuilder& mapPage)
{
    return writeTextFile(folder, kMapFileName, mapPage.pageParts());
}

SaveResult writeEarthDocument(const std::string& folder, const EarthDocumentBuilder& earthDocument)
{
    return writeTextFile(folder, kEarthFileName, earthDocument.documentParts());
}
