#pragma once

#include "platform/Registry.h"

namespace tarnivo {

// The Windows registry, through the registry functions of the Windows API.
class WindowsRegistry : public Registry {
public:
    RegistryStatus openKey(
        RegistryRoot root, const std::string& keyName, std::uint32_t access, RegistryKey& key) override;
    RegistryStatus queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
        std::uint32_t& size) override;
    RegistryStatus closeKey(RegistryKey key) override;
};

} // namespace tarnivo
