#include "platform/ProgramFolder.h"

#include <windows.h>

#include <string>

namespace tarnivo {

std::filesystem::path programFolder()
{
    // The module's file name, in a buffer that grows until the whole name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    const std::filesystem::path program(name);
    return program.is_absolute() ? program.parent_path() : std::filesystem::path();
}

} // namespace tarnivo
