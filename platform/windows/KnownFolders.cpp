#include "platform/UserFolders.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace tarnivo {

namespace {

// The path of a known folder, in UTF-8 as the rest of the program names
// files; empty when the shell gives none.
std::string knownFolder(REFKNOWNFOLDERID folder)
{
    PWSTR widePath = nullptr;
    std::string path;
    if (SUCCEEDED(SHGetKnownFolderPath(folder, KF_FLAG_DEFAULT, nullptr, &widePath)))
        path = fromWide(widePath);
    // The shell asks for the path to be released whether or not it gave one.
    CoTaskMemFree(widePath);
    return path;
}

} // namespace

std::string homeFolder() { return knownFolder(FOLDERID_Profile); }

std::string userFolder(std::string_view name)
{
    if (name == "DESKTOP")
        return knownFolder(FOLDERID_Desktop);
    if (name == "DOCUMENTS")
        return knownFolder(FOLDERID_Documents);
    return homeFolder();
}

} // namespace tarnivo
