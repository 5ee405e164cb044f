/*
 * Answers registry queries, on a system without a registry, by looking for a system information
 * program along the search path. openKey hands out one fixed handle, and only for the single known
 * key opened with read access. queryValue takes that handle, finds the program anew on every call
 * through findProgram and copies its path in the registry's text form. closeKey accepts only the
 * same handle. Nothing changes between calls, so keys may be opened, queried and closed in any
 * order and any number of times.
 */
#include "platform/posix/SearchPathRegistry.h"

#include "platform/SystemInformationTool.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tarnivo {

namespace {

// The single handle that every successful openKey returns; queryValue and closeKey reject any
// other value.
constexpr RegistryKey kToolKeyHandle {1};

// Only an ordinary file that the process may execute counts. Folders and files without execute
// permission are passed over.
bool isExecutableFile(const std::string& path)
{
    struct stat status { };
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

} // namespace

SearchPathRegistry::SearchPathRegistry()
    : SearchPathRegistry(
          [] {
              // An unset PATH becomes empty text, in which no program is found.
              const char* searchPath = std::getenv("PATH");
              return std::string(searchPath ? searchPath : "");
          },
          systemInformationPrograms())
{
}

SearchPathRegistry::SearchPathRegistry(SearchPathSource searchPath, std::vector<std::string> programNames)
    : m_searchPath(std::move(searchPath))
    , m_programNames(std::move(programNames))
{
}

const std::vector<std::string>& SearchPathRegistry::systemInformationPrograms()
{
    static const std::vector<std::string> programs {
        "hardinfo2", // system profiler and benchmark
        "hardinfo",
        "kinfocenter", // KDE's info center
        "cpu-x", // processor, board, memory and system report
        "gnome-system-monitor", // system monitors with a system overview
        "mate-system-monitor",
        "plasma-systemmonitor",
        "xfce4-taskmanager", // process monitors, better than nothing
        "lxtask",
    };
    return programs;
}

std::string SearchPathRegistry::findProgram() const
{
    const std::string searchPath = m_searchPath();
    for (const std::string& program : m_programNames) {
        std::size_t start = 0;
        // The test is <= so that the entry after the last colon is still seen. For "/usr/bin:/bin"
        // (13 bytes), the loop yields "/usr/bin", then "/bin", and start ends at 14, past the end.
        while (start <= searchPath.size()) {
            std::size_t end = searchPath.find(':', start);
            if (end == std::string::npos)
                end = searchPath.size();
            const std::string folder = searchPath.substr(start, end - start);
            start = end + 1;
            // Empty and relative entries name the current folder, which is
            // no place to start a system tool from.
            if (folder.empty() || folder.front() != '/')
                continue;
            // A folder written with a trailing slash, such as "/usr/bin/", gets no second slash.
            const std::string candidate = folder.back() == '/' ? folder + program : folder + "/" + program;
            if (isExecutableFile(candidate))
                return candidate;
        }
    }
    return {};
}

RegistryStatus SearchPathRegistry::openKey(
    RegistryRoot root, const std::string& keyName, std::uint32_t access, RegistryKey& key)
{
    if (root != kLocalMachineRoot || keyName != kSysInfoKey)
        return RegistryStatus::NotFound;
    // Any access bit beyond read access is refused, so the key never opens for writing.
    if ((access & ~kKeyReadAccess) != 0)
        return RegistryStatus::AccessDenied;
    key = kToolKeyHandle;
    return RegistryStatus::Ok;
}

RegistryStatus SearchPathRegistry::queryValue(
    RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data, std::uint32_t& size)
{
    if (key != kToolKeyHandle)
        return RegistryStatus::Failed;
    if (valueName != kSysInfoValue)
        return RegistryStatus::NotFound;
    const std::string path = findProgram();
    if (path.empty())
        return RegistryStatus::NotFound;
    // Stored as a registry text is: with its closing NUL.
    const std::size_t length = path.size() + 1;
    // A buffer that is too small gets back the size it needs, with nothing copied. For example,
    // "/usr/bin/lxtask" needs 16 bytes.
    if (length > size) {
        size = static_cast<std::uint32_t>(length);
        return RegistryStatus::MoreData;
    }
    std::memcpy(data, path.c_str(), length);
    type = kTextValue;
    size = static_cast<std::uint32_t>(length);
    return RegistryStatus::Ok;
}

RegistryStatus SearchPathRegistry::closeKey(RegistryKey key)
{
    return key == kToolKeyHandle ? RegistryStatus::Ok : RegistryStatus::Failed;
}

std::unique_ptr<Registry> systemRegistry() { return std::make_unique<SearchPathRegistry>(); }

} // namespace tarnivo
