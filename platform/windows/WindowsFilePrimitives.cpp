// The file primitives on Windows: files created new, hard links, MoveFileEx
// for renames, a named mutex per folder for taking turns, and the console's
// events cleaned up after through the set of temporaries.

#include "platform/FilePrimitives.h"

#include "platform/windows/WideText.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <mutex>
#include <set>

#include <windows.h>

namespace tarnivo {

namespace {

// The errno value that names the same reason as a Windows error code, so
// that reasons read as on every other system.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        return EIO;
    }
}

// The failure at path that GetLastError() tells of.
Failure lastFailure(const std::string& path) { return systemFailure(path, errnoOf(GetLastError())); }

// The temporaries that exist, for the console handler to remove. It runs
// on a thread of its own, so a lock is enough.
std::mutex g_temporariesLock;
std::set<std::string> g_temporaries;

BOOL WINAPI removeTemporariesAndEnd(DWORD)
{
    {
        const std::lock_guard<std::mutex> lock(g_temporariesLock);
        for (const std::string& path : g_temporaries)
            DeleteFileW(toWide(path).c_str());
    }
    // Not handled: the next handler, the system's, ends the program.
    return FALSE;
}

class WindowsNewFile : public NewFile {
public:
    WindowsNewFile(std::string path, HANDLE file)
        : m_path(std::move(path))
        , m_file(file)
    {
    }

    ~WindowsNewFile() override
    {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
    }

    Failure write(std::string_view text) override
    {
        while (!text.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(m_file, text.data(), chunk, &written, nullptr) || written == 0) {
                if (written == 0 && GetLastError() == ERROR_SUCCESS)
                    return {m_path, "nothing could be written"};
                return lastFailure(m_path);
            }
            text.remove_prefix(written);
        }
        return {};
    }

    Failure sync() override { return FlushFileBuffers(m_file) ? Failure() : lastFailure(m_path); }

    Failure close() override
    {
        const bool closed = CloseHandle(m_file) != 0;
        m_file = INVALID_HANDLE_VALUE;
        return closed ? Failure() : lastFailure(m_path);
    }

private:
    std::string m_path;
    HANDLE m_file;
};

class WindowsFolderLock : public FolderLock {
public:
    explicit WindowsFolderLock(HANDLE mutex)
        : m_mutex(mutex)
    {
    }
    ~WindowsFolderLock() override
    {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }

private:
    HANDLE m_mutex;
};

// A console's events cannot be held back: they are handled on a thread of
// their own, whatever the program is doing.
class NothingHeld : public HeldSignals { };

class TemporaryEntry : public RememberedTemporary {
public:
    explicit TemporaryEntry(std::string path)
        : m_path(std::move(path))
    {
        const std::lock_guard<std::mutex> lock(g_temporariesLock);
        g_temporaries.insert(m_path);
    }
    ~TemporaryEntry() override
    {
        const std::lock_guard<std::mutex> lock(g_temporariesLock);
        g_temporaries.erase(m_path);
    }

private:
    std::string m_path;
};

class WindowsFilePrimitives : public FilePrimitives {
public:
    // Kept on purpose: a replaced file does not pass its attributes on, as
    // a read-only one would refuse to be replaced anyway.
    CreatedFile createNew(const std::string& path, const std::string&) override
    {
        const HANDLE file =
            CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return {std::make_unique<WindowsNewFile>(path, file), {}};
        const bool nameTaken = GetLastError() == ERROR_FILE_EXISTS;
        return {nullptr, lastFailure(path), nameTaken};
    }

    Link link(const std::string& path, const std::string& secondPath) override
    {
        if (CreateHardLinkW(toWide(secondPath).c_str(), toWide(path).c_str(), nullptr))
            return Link::Made;
        const DWORD linkError = GetLastError();
        if (linkError == ERROR_ALREADY_EXISTS || linkError == ERROR_FILE_EXISTS)
            return Link::NameTaken;
        return linkError == ERROR_FILE_NOT_FOUND || linkError == ERROR_PATH_NOT_FOUND ? Link::NoFile : Link::Refused;
    }

    // rename refuses an existing name on Windows; MoveFileEx replaces it, and
    // returns once the move is on the disk.
    Failure rename(const std::string& from, const std::string& to) override
    {
        if (MoveFileExW(toWide(from).c_str(), toWide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        return lastFailure(to);
    }

    void remove(const std::string& path) override { DeleteFileW(toWide(path).c_str()); }

    // Folders cannot be locked on Windows; a mutex named after the folder's
    // full path, in any letter case, stands for it.
    std::unique_ptr<FolderLock> lockFolder(const std::string& folder, Failure& failure) override
    {
        const std::wstring wideFolder = toWide(folder);
        const DWORD attributes = GetFileAttributesW(wideFolder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            if (attributes != INVALID_FILE_ATTRIBUTES)
                SetLastError(ERROR_PATH_NOT_FOUND);
            failure = lastFailure(folder);
            return nullptr;
        }
        std::wstring fullPath(GetFullPathNameW(wideFolder.c_str(), 0, nullptr, nullptr), L'\0');
        fullPath.resize(
            GetFullPathNameW(wideFolder.c_str(), static_cast<DWORD>(fullPath.size()), fullPath.data(), nullptr));
        if (fullPath.empty())
            fullPath = wideFolder;
        CharLowerBuffW(fullPath.data(), static_cast<DWORD>(fullPath.size()));
        const std::wstring name = L"Local\\tarnivo-output-" + std::to_wstring(std::hash<std::wstring>()(fullPath));
        const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
        if (!mutex) {
            failure = lastFailure(folder);
            return nullptr;
        }
        // An abandoned mutex belonged to a run that ended: ours now.
        const DWORD waited = WaitForSingleObject(mutex, INFINITE);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            failure = lastFailure(folder);
            CloseHandle(mutex);
            return nullptr;
        }
        return std::make_unique<WindowsFolderLock>(mutex);
    }

    // The moves were written through to the disk; a folder has nothing
    // more to sync on Windows.
    Failure syncFolder(const std::string&) override { return {}; }

    std::unique_ptr<HeldSignals> holdSignals() override { return std::make_unique<NothingHeld>(); }

    std::unique_ptr<RememberedTemporary> rememberTemporary(const std::string& path) override
    {
        return std::make_unique<TemporaryEntry>(path);
    }
};

} // namespace

FilePrimitives& systemFilePrimitives()
{
    static WindowsFilePrimitives primitives;
    return primitives;
}

void removeTemporariesOnSignals() { SetConsoleCtrlHandler(removeTemporariesAndEnd, TRUE); }

} // namespace tarnivo
