#include "platform/windows/WindowsMessageBoxes.h"

#include "platform/ProgramVersion.h"
#include "platform/windows/WideText.h"

#include <windows.h>

namespace tarnivo {

void WindowsMessageBoxes::showMessage(const std::string& text)
{
    // Lines end with CR LF in a message box; the program's texts end them with LF.
    std::wstring wide;
    for (const wchar_t c : toWide(text)) {
        if (c == L'\n' && (wide.empty() || wide.back() != L'\r'))
            wide += L'\r';
        wide += c;
    }
    MessageBoxW(GetActiveWindow(), wide.c_str(), toWide(kProgramTitle).c_str(), MB_OK | MB_SETFOREGROUND);
}

} // namespace tarnivo
