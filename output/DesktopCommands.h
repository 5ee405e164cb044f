#pragma once

#include "conversion/model/TextSink.h"
#include "output/OutputFiles.h"
#include "platform/Opener.h"
#include "platform/UserFolders.h"

#include <functional>
#include <string>

namespace tarnivo {

// Special-folder numbers, as the desktop's shell numbers its folders.
inline constexpr int kDesktopFolderNumber = 16;
inline constexpr int kDocumentsFolderNumber = 5;
inline constexpr int kProfileFolderNumber = 40;

// The path of a special folder among the user's folders, or empty text when
// there is no such folder or it does not exist. Never fails towards its
// caller.
std::string GetSpecialFolderPath(const UserFolders& folders, int folderNumber);

// The folder both commands save to: the desktop, or the home folder when
// there is no desktop folder; empty when there is neither.
std::string outputFolder(const UserFolders& folders);

// Writes a file's whole text into the sink it is given, or tells why the
// text could not all be had; the reason is then told as the file's.
using TextWriter = std::function<Failure(TextSink& sink)>;

// Saves the text writeText writes as fileName in folder, replacing an
// earlier file whole or not at all.
Failure saveTextFile(const std::string& folder, const char* fileName, const TextWriter& writeText);

// Runs a save where its caller wants it run, and returns once it has ended:
// a window runs it off its own thread, so as to keep repainting.
using SaveRunner = std::function<void(const std::function<void()>& save)>;
inline void runHere(const std::function<void()>& save) { save(); }

// The map command: saves the page as "map.html" through runSave and then
// opens it in the default browser, on the caller's thread. A page that could
// not be saved is not opened.
Failure saveAndLaunchMap(
    const UserFolders& folders, const TextWriter& writePage, Opener& opener, const SaveRunner& runSave = runHere);

// The Earth command: saves the document as "GoogleEarth.kml" through runSave.
Failure saveForGoogleEarth(
    const UserFolders& folders, const TextWriter& writeDocument, const SaveRunner& runSave = runHere);

} // namespace tarnivo
