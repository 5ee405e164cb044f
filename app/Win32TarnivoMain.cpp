// tarnivo.exe: the windows drawn with Win32, for Windows.

#include "platform/Opener.h"
#include "platform/ProgramArguments.h"
#include "platform/Registry.h"
#include "platform/SiteBase.h"
#include "platform/UserFolders.h"
#include "platform/windows/WindowsMessageBoxes.h"
#include "platform/windows/WindowsProgramStarter.h"
#include "windows/win32/Form1.h"
#include "windows/win32/MessageLoop.h"
#include "windows/win32/Win32FolderSource.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <memory>

using namespace tarnivo;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls {sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    // The shell hands files and addresses on through COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    const std::unique_ptr<Opener> opener = desktopOpener();
    WindowsMessageBoxes messageBoxes;
    WindowsProgramStarter programStarter;
    const std::unique_ptr<Registry> registry = systemRegistry();
    const SystemUserFolders userFolders;
    Win32FolderSource folders;
    Form1 mainWindow(
        Scaling::ofSystem(), {siteBase(), userFolders, *opener, messageBoxes, *registry, programStarter, folders});
    ShowWindow(mainWindow.window().handle(), showCommand);
    // A log given to the program (a double click on it in Explorer) is
    // converted once the window is up, as if the picker had opened it.
    const std::vector<std::string> arguments = programArguments(0, nullptr);
    if (!arguments.empty())
        mainWindow.window().post([&] { mainWindow.behaviour().openFile(arguments.front()); });
    return runMessageLoop();
}
