#include "output/DesktopCommands.h"

#include "output/OutputSet.h"
#include "platform/UserFolders.h"

#include <filesystem>

namespace tarnivo {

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

Failure noFolderFor(const char* fileName) { return {fileName, "there is no desktop or home folder"}; }

} // namespace

Failure saveTextFile(const std::string& folder, const char* fileName, const TextWriter& writeText)
{
    OutputSet files(folder);
    TextSink& text = files.add(fileName);
    if (!files.open())
        return files.failure();
    if (const Failure failure = writeText(text))
        return {outputPath(folder, fileName), failure.reason};
    if (!files.commit())
        return files.failure();
    return {};
}

Failure saveAndLaunchMap(const TextWriter& writePage, Opener& opener)
{
    const std::string folder = outputFolder();
    if (folder.empty())
        return noFolderFor(kMapFileName);
    if (Failure failure = saveTextFile(folder, kMapFileName, writePage))
        return failure;
    opener.open(outputPath(folder, kMapFileName));
    return {};
}

Failure saveForGoogleEarth(const TextWriter& writeDocument)
{
    const std::string folder = outputFolder();
    return folder.empty() ? noFolderFor(kEarthFileName) : saveTextFile(folder, kEarthFileName, writeDocument);
}

} // namespace tarnivo
