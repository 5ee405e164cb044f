#include "platform/ProgramArguments.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>

namespace tarnivo {

namespace {

UINT g_consoleCodePage = 0;

void restoreConsoleCodePage() { SetConsoleOutputCP(g_consoleCodePage); }

} // namespace

std::vector<std::string> programArguments(int, char*[])
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> texts;
    for (int i = 1; arguments && i < count; ++i)
        texts.push_back(fromWide(arguments[i]));
    LocalFree(arguments);
    return texts;
}

// The console is shared with the shell that started the program, so its
// own code page comes back when the program ends.
void showUtf8OnConsole()
{
    const UINT codePage = GetConsoleOutputCP();
    if (codePage == 0 || codePage == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8))
        return;
    g_consoleCodePage = codePage;
    std::atexit(restoreConsoleCodePage);
}

} // namespace tarnivo
