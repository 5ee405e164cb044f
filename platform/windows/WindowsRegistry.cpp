/*
 * Adapts the Registry interface to the Windows registry API. Key handles travel through the
 * interface as integer RegistryKey values and become HKEY again for each call, and every API
 * result is folded into a RegistryStatus. Callers open a key, query it, then close it.
 */
#include "platform/windows/WindowsRegistry.h"

#include <windows.h>

namespace tarnivo {

namespace {

// Any code not listed becomes Failed.
RegistryStatus statusOf(LONG result)
{
    switch (result) {
    case ERROR_SUCCESS:
        return RegistryStatus::Ok;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return RegistryStatus::NotFound;
    case ERROR_ACCESS_DENIED:
        return RegistryStatus::AccessDenied;
    case ERROR_MORE_DATA:
        return RegistryStatus::MoreData;
    default:
        return RegistryStatus::Failed;
    }
}

// Root keys are small negative numbers that the API sign-extends to handles.
HKEY handleOf(RegistryRoot root) { return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root)); }

HKEY handleOf(RegistryKey key) { return reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(key)); }

} // namespace

RegistryStatus WindowsRegistry::openKey(
    RegistryRoot root, const std::string& keyName, std::uint32_t access, RegistryKey& key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(handleOf(root), keyName.c_str(), 0, static_cast<REGSAM>(access), &opened);
    // key is written only on success; on failure the caller's value stays as it was.
    if (result == ERROR_SUCCESS)
        key = static_cast<RegistryKey>(reinterpret_cast<std::uintptr_t>(opened));
    return statusOf(result);
}

RegistryStatus WindowsRegistry::queryValue(
    RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data, std::uint32_t& size)
{
    DWORD valueType = 0;
    // size carries the buffer's capacity in and the API's byte count out; type and size are copied
    // back whatever the result, MoreData included.
    DWORD valueSize = size;
    const LONG result = RegQueryValueExA(handleOf(key), valueName.c_str(), nullptr, &valueType, data, &valueSize);
    type = valueType;
    size = valueSize;
    return statusOf(result);
}

RegistryStatus WindowsRegistry::closeKey(RegistryKey key) { return statusOf(RegCloseKey(handleOf(key))); }

std::unique_ptr<Registry> systemRegistry() { return std::make_unique<WindowsRegistry>(); }

} // namespace tarnivo
