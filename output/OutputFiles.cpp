#include "OutputFiles.h"

#include "WholeFileWriter.h"

#include <filesystem>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

template <std::size_t N>
SaveResult writeTextFile(const std::string& folder, const char* fileName, const std::array<std::string_view, N>& text)
{
    SaveResult result;
    result.path = (std::filesystem::path(folder) / fileName).string();
    std::vector<std::string_view> parts(text.begin(), text.end());
    parts.push_back(kLineEnd);
    result.saved = writeWholeFile(result.path, parts, result.error);
    return result;
}

} // namespace

std::string SaveResult::failureMessage() const { return "Could not write " + path + ": " + error; }

SaveResult writeMapPage(const std::string& folder, const MapPageBuilder& mapPage)
{
    return writeTextFile(folder, kMapFileName, mapPage.pageParts());
}

SaveResult writeEarthDocument(const std::string& folder, const EarthDocumentBuilder& earthDocument)
{
    return writeTextFile(folder, kEarthFileName, earthDocument.documentParts());
}
