#include "DesktopCommands.h"

#include "UserFolders.h"

#include <filesystem>

std::string GetSpecialFolderPath(int folderNumber)
{
    std::string path;
    switch (folderNumber) {
    case 0: // the desktop as the shell shows it
    case kDesktopFolderNumber:
        path = userFolder("DESKTOP");
        break;
    case kDocumentsFolderNumber:
        path = userFolder("DOCUMENTS");
        break;
    case kProfileFolderNumber:
        path = homeFolder();
        break;
    default:
        return {};
    }
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error) ? path : std::string();
}

std::string outputFolder()
{
    std::string folder = GetSpecialFolderPath(kDesktopFolderNumber);
    return folder.empty() ? homeFolder() : folder;
}

namespace {

SaveResult noFolderFor(const char* fileName)
{
    SaveResult result;
    result.path = fileName;
    result.error = "there is no desktop or home folder";
    return result;
}

} // namespace

SaveResult saveAndLaunchMap(const MapPageBuilder& mapPage, Opener& opener)
{
    const std::string folder = outputFolder();
    if (folder.empty())
        return noFolderFor(kMapFileName);
    SaveResult result = writeMapPage(folder, mapPage);
    if (result.saved)
        opener.open(result.path);
    return result;
}

SaveResult saveForGoogleEarth(const EarthDocumentBuilder& earthDocument)
{
    const std::string folder = outputFolder();
    return folder.empty() ? noFolderFor(kEarthFileName) : writeEarthDocument(folder, earthDocument);
}
