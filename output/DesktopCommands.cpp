/*
 * Implements the desktop's map and Earth commands. Each one picks a folder (the desktop, or else
 * home) and saves one file there through an OutputSet that opens, takes the text and commits; the
 * map command then opens the saved page. runSave decides which thread the save runs on, while the
 * folder choice and the opening stay on the caller's thread. Failures are returned as values.
 */
#include "output/DesktopCommands.h"

#include "output/OutputSet.h"
#include "platform/Utf8Path.h"

#include <filesystem>

namespace tarnivo {

std::string GetSpecialFolderPath(const UserFolders& folders, int folderNumber)
{
    std::string path;
    switch (folderNumber) {
    // Number 0 shares the desktop's case with number 16.
    case 0: // the desktop as the shell shows it
    case kDesktopFolderNumber:
        path = folders.folder("DESKTOP");
        break;
    case kDocumentsFolderNumber:
        path = folders.folder("DOCUMENTS");
        break;
    case kProfileFolderNumber:
        path = folders.home();
        break;
    // Any other number gives empty text without touching the disk.
    default:
        return {};
    }
    std::error_code error;
    // The error_code overload makes a failed check give false instead of throwing. A missing path,
    // or one that is not a directory, gives empty text.
    return !path.empty() && std::filesystem::is_directory(utf8Path(path), error) ? path : std::string();
}

std::string outputFolder(const UserFolders& folders)
{
    std::string folder = GetSpecialFolderPath(folders, kDesktopFolderNumber);
    // The home folder is not checked here; if it is empty too, the result is empty.
    return folder.empty() ? folders.home() : folder;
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
    // The writer's reason is reported under the full output path, not the bare file name.
    if (const Failure failure = writeText(text))
        return {outputPath(folder, fileName), failure.reason};
    if (!files.commit())
        return files.failure();
    return {};
}

Failure saveAndLaunchMap(
    const UserFolders& folders, const TextWriter& writePage, Opener& opener, const SaveRunner& runSave)
{
    const std::string folder = outputFolder(folders);
    if (folder.empty())
        return noFolderFor(kMapFileName);
    Failure failure;
    // The lambda sets failure; runSave returns only once the save has ended, so it can be read on
    // the next line.
    runSave([&] { failure = saveTextFile(folder, kMapFileName, writePage); });
    if (failure)
        return failure;
    // The page is opened only after a successful save, and what the opener does is not checked.
    opener.open(outputPath(folder, kMapFileName));
    return {};
}

Failure saveForGoogleEarth(const UserFolders& folders, const TextWriter& writeDocument, const SaveRunner& runSave)
{
    const std::string folder = outputFolder(folders);
    if (folder.empty())
        return noFolderFor(kEarthFileName);
    Failure failure;
    runSave([&] { failure = saveTextFile(folder, kEarthFileName, writeDocument); });
    return failure;
}

} // namespace tarnivo
