#pragma once

#include "platform/Registry.h"

#include <functional>
#include <string>
#include <vector>

namespace tarnivo {

// The registry of a desktop that has none. It knows one key, the local
// machine's "SOFTWARE\Microsoft\Shared Tools\MSINFO", whose text value
// "PATH" is the full path of the first system information program found
// along the search path; every other key is absent. Programs are tried in
// the order of the list, each along the whole search path, so the most
// thorough tool installed wins. Only executable ordinary files in absolute
// folders of the search path count. The store is read-only: asking for
// more than read access is refused.
class SearchPathRegistry : public Registry {
public:
    // Where the search path comes from: asked at every query.
    using SearchPathSource = std::function<std::string()>;

    // Searches the PATH of the environment for the system information
    // programs.
    SearchPathRegistry();
    // Searches the search path (folders separated by ':') that searchPath
    // gives for the given program names.
    SearchPathRegistry(SearchPathSource searchPath, std::vector<std::string> programNames);

    RegistryStatus openKey(
        RegistryRoot root, const std::string& keyName, std::uint32_t access, RegistryKey& key) override;
    RegistryStatus queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
        std::uint32_t& size) override;
    RegistryStatus closeKey(RegistryKey key) override;

    // The full path of the first program found, empty when there is none.
    std::string findProgram() const;

    // System information programs of the free desktops, most thorough first.
    static const std::vector<std::string>& systemInformationPrograms();

private:
    SearchPathSource m_searchPath;
    std::vector<std::string> m_programNames;
};

} // namespace tarnivo
