#include "platform/UserFolders.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace tarnivo {

namespace {

// The path of a known folder in the system's 8-bit code page, as the rest
// of the program names files; empty when the shell gives none or the path
// cannot be written in that code page.
std::string knownFolder(REFKNOWNFOLDERID folder)
{
    PWSTR widePath = nullptr;
    std::string path;
    if (SUCCEEDED(SHGetKnownFolderPath(folder, KF_FLAG_DEFAULT, nullptr, &widePath))) {
        BOOL lossy = FALSE;
        const int size = WideCharToMultiByte(CP_ACP, 0, widePath, -1, nullptr, 0, nullptr, &lossy);
        if (size > 1 && !lossy) {
            path.resize(static_cast<std::size_t>(size));
            WideCharToMultiByte(CP_ACP, 0, widePath, -1, path.data(), size, nullptr, nullptr);
            path.resize(static_cast<std::size_t>(size) - 1);
        }
    }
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
