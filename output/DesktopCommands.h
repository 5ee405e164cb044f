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

// The map command: saves the page as "map.html" and opens it in the default
// browser. A page that could not be saved is not opened.
Failure saveAndLaunchMap(const UserFolders& folders, const TextWriter& writePage, Opener& opener);

// The Earth command: saves the document as "GoogleEarth.kml".
Failure saveForGoogleEarth(const UserFolders& folders, const TextWriter& writeDocument);

} // namespace tarnivo
