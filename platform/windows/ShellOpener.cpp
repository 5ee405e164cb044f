#include "platform/windows/ShellOpener.h"

#include "platform/ProgramFolder.h"

#include <windows.h>

#include <shellapi.h>

namespace tarnivo {

bool ShellOpener::open(const std::string& pathOrAddress)
{
    const std::string workingFolder = programFolder().string();
    const HINSTANCE result = ShellExecuteA(nullptr, "open", pathOrAddress.c_str(), nullptr,
        workingFolder.empty() ? nullptr : workingFolder.c_str(), SW_SHOWNORMAL);
    // The shell answers a number above 32 when it has handed the file on.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

std::unique_ptr<Opener> desktopOpener() { return std::make_unique<ShellOpener>(); }

} // namespace tarnivo
