#include "platform/windows/WindowsProgramStarter.h"

#include "platform/windows/WideText.h"

#include <windows.h>

namespace tarnivo {

bool WindowsProgramStarter::start(const std::string& programPath)
{
    if (programPath.empty())
        return false;
    const std::wstring program = toWide(programPath);
    // The command line names the program again, quoted, as programs expect
    // to find themselves in their first argument.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(
            program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace tarnivo
