/*
 * Lists drives, folders and files for a folder picker through the wide-character Windows calls,
 * handing every path back as UTF-8 text. Incoming paths are converted to wide text, cleaned and
 * lengthened by the helpers, and listed by one FindFirstFileExW loop that skips hidden and system
 * entries; results are sorted case-insensitively in the user's locale before conversion. The only
 * state is the map of each drive's current folder, written by setCurrentFolder and read by
 * currentFolder.
 */
#include "windows/win32/Win32FolderSource.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <algorithm>
#include <functional>

namespace tarnivo {

namespace {

// A folder's full, clean form: absolute, backslashes, no "." or ".." and no
// trailing backslash but a root's.
std::wstring cleanFolder(const std::wstring& folder)
{
    // Asked with no buffer, the call returns the size needed including the terminating null; 0
    // means failure, and the folder is then returned unchanged.
    const DWORD length = GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return folder;
    std::wstring full(length, L'\0');
    // The second call returns the length without the null, so the resize drops it.
    full.resize(GetFullPathNameW(folder.c_str(), length, full.data(), nullptr));
    // A root such as "C:\" is 3 characters and keeps its backslash; "C:\Data\" becomes "C:\Data".
    if (full.size() > 3 && full.back() == L'\\')
        full.pop_back();
    return full;
}

// A folder's path with the long name of each folder in it.
std::wstring longFolder(const std::wstring& folder)
{
    const DWORD length = GetLongPathNameW(folder.c_str(), nullptr, 0);
    if (length == 0)
        return folder;
    std::wstring longForm(length, L'\0');
    longForm.resize(GetLongPathNameW(folder.c_str(), longForm.data(), length));
    // A failed second call leaves the text empty, so the input is returned instead.
    return longForm.empty() ? folder : longForm;
}

bool startsWithIgnoringCase(const std::wstring& text, const std::wstring& start)
{
    // An ordinal, case-insensitive comparison of text's first start.size() characters; "d:\games"
    // starts with "D:\".
    return text.size() >= start.size() &&
        CompareStringOrdinal(text.c_str(), static_cast<int>(start.size()), start.c_str(),
            static_cast<int>(start.size()), TRUE) == CSTR_EQUAL;
}

bool lessIgnoringCase(const std::wstring& left, const std::wstring& right)
{
    // Unlike the prefix test, the order follows the user's locale.
    return CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, left.c_str(), static_cast<int>(left.size()),
               right.c_str(), static_cast<int>(right.size()), nullptr, nullptr, 0) == CSTR_LESS_THAN;
}

std::wstring joined(const std::wstring& folder, const std::wstring& name)
{
    // Adds a backslash only when the folder does not already end in one: "C:\" and "Users" give
    // "C:\Users".
    return folder.empty() || folder.back() == L'\\' ? folder + name : folder + L'\\' + name;
}

// Calls take with each visible entry of folder that is not "." or "..".
void forEachEntry(const std::wstring& folder, const std::function<void(const WIN32_FIND_DATAW&)>& take)
{
    WIN32_FIND_DATAW entry {};
    // The basic information level leaves the short 8.3 names out; a folder that is missing or
    // cannot be read gives no calls at all.
    const HANDLE search =
        FindFirstFileExW(joined(folder, L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L".." || (entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            continue;
        take(entry);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

std::vector<std::string> sortedTexts(std::vector<std::wstring> wide)
{
    std::sort(wide.begin(), wide.end(), lessIgnoringCase);
    std::vector<std::string> texts;
    texts.reserve(wide.size());
    for (const std::wstring& text : wide)
        texts.push_back(fromWide(text));
    return texts;
}

} // namespace

std::vector<std::string> Win32FolderSource::drives() const
{
    std::wstring roots(GetLogicalDriveStringsW(0, nullptr), L'\0');
    // The roots come as null-separated entries, for example "C:\", null, "D:\", null; the returned
    // length leaves out only the final terminating null.
    roots.resize(GetLogicalDriveStringsW(static_cast<DWORD>(roots.size()), roots.data()));
    std::vector<std::string> drives;
    for (std::size_t start = 0; start < roots.size();) {
        const std::size_t end = roots.find(L'\0', start);
        const std::wstring root = roots.substr(start, end - start);
        if (!root.empty())
            drives.push_back(fromWide(root));
        // An entry with no null after it is the last; empty entries are skipped above.
        start = end == std::wstring::npos ? roots.size() : end + 1;
    }
    return drives;
}

std::string Win32FolderSource::workingFolder() const
{
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    // As in cleanFolder, the sizing call counts the null and the filling call does not.
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return fromWide(cleanFolder(folder));
}

std::string Win32FolderSource::driveOf(const std::string& folder) const
{
    const std::vector<std::string> roots = drives();
    const std::wstring wideFolder = toWide(folder);
    for (const std::string& root : roots) {
        if (startsWithIgnoringCase(wideFolder, toWide(root)))
            return root;
    }
    // A folder on no known drive falls back to the first drive, or to empty text when there are
    // none.
    return roots.empty() ? std::string() : roots.front();
}

std::string Win32FolderSource::currentFolder(const std::string& drive) const
{
    const auto found = m_currentFolders.find(drive);
    // A drive with no stored folder is shown at its root.
    return found != m_currentFolders.end() ? found->second : drive;
}

void Win32FolderSource::setCurrentFolder(const std::string& drive, const std::string& folder)
{
    m_currentFolders[drive] = fromWide(longFolder(cleanFolder(toWide(folder))));
}

std::vector<std::string> Win32FolderSource::foldersFromRoot(const std::string& drive, const std::string& folder) const
{
    const std::wstring root = toWide(drive);
    const std::wstring wideFolder = longFolder(toWide(folder));
    std::vector<std::string> folders {drive};
    // A folder not on the drive gives the drive alone.
    if (!startsWithIgnoringCase(wideFolder, root))
        return folders;
    std::wstring path = root;
    // For "C:\" and "C:\Users\Ann" this yields "C:\", "C:\Users", "C:\Users\Ann"; end > start
    // skips doubled backslashes.
    for (std::size_t start = root.size(); start < wideFolder.size();) {
        std::size_t end = wideFolder.find(L'\\', start);
        if (end == std::wstring::npos)
            end = wideFolder.size();
        if (end > start) {
            path = joined(path, wideFolder.substr(start, end - start));
            folders.push_back(fromWide(path));
        }
        start = end + 1;
    }
    return folders;
}

std::string Win32FolderSource::folderName(const std::string& path) const
{
    const std::wstring wide = toWide(path);
    // The search starts before the last character; a path ending in a backslash, such as "C:\", is
    // returned whole, while "C:\Users\Ann" gives "Ann".
    const std::size_t separator = wide.find_last_of(L'\\', wide.size() > 1 ? wide.size() - 2 : 0);
    if (separator == std::wstring::npos || wide.back() == L'\\')
        return path;
    return fromWide(wide.substr(separator + 1));
}

std::vector<std::string> Win32FolderSource::subfolders(const std::string& folder) const
{
    const std::wstring wideFolder = longFolder(toWide(folder));
    std::vector<std::wstring> found;
    forEachEntry(wideFolder, [&](const WIN32_FIND_DATAW& entry) {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            found.push_back(joined(wideFolder, entry.cFileName));
    });
    return sortedTexts(std::move(found));
}

std::vector<std::string> Win32FolderSource::matchingFileNames(
    const std::string& folder, const std::string& pattern) const
{
    // The pattern is "*" and an ending; the system's own matching would
    // also find names whose short 8.3 form ends so.
    const std::wstring ending = toWide(pattern.substr(pattern.find('*') == 0 ? 1 : 0));
    std::vector<std::wstring> found;
    forEachEntry(toWide(folder), [&](const WIN32_FIND_DATAW& entry) {
        const std::wstring name = entry.cFileName;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.size() >= ending.size() &&
            CompareStringOrdinal(name.c_str() + name.size() - ending.size(), static_cast<int>(ending.size()),
                ending.c_str(), static_cast<int>(ending.size()), TRUE) == CSTR_EQUAL)
            found.push_back(name);
    });
    return sortedTexts(std::move(found));
}

} // namespace tarnivo
