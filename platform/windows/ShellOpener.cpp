#include "platform/windows/ShellOpener.h"

#include "platform/ProgramFolder.h"
#include "platform/windows/WideText.h"

#include <windows.h>

#include <shellapi.h>

namespace tarnivo {

bool ShellOpener::open(const std::string& pathOrAddress)
{
    const std::wstring workingFolder = programFolder().wstring();
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", toWide(pathOrAddress).c_str(), nullptr,
        workingFolder.empty() ? nullptr : workingFolder.c_str(), SW_SHOWNORMAL);
    // The shell answers a number above 32 when it has handed the file on.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

std::unique_ptr<Opener> desktopOpener() { return std::make_unique<ShellOpener>(); }

} // namespace tarnivo
