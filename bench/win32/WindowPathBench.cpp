// Measures the Win32 window's path under Wine: the picker of tarnivo.exe
// converts an export behind its progress dialog, then the map and Earth
// commands save both files. The clicks are the window messages a user's
// clicks send. Prints the conversion's time (wall and processor), the
// saving's time and the peak memory; the Linux figures of the Qt window come
// from bench/run.sh (window-path-bench).
//
//   win32-window-path-bench FILE DESKTOP-FOLDER

#include "platform/MessageBoxes.h"
#include "platform/Opener.h"
#include "platform/ProgramStarter.h"
#include "platform/Registry.h"
#include "platform/UserFolders.h"
#include "platform/windows/WideText.h"
#include "windows/win32/Form1.h"
#include "windows/win32/Win32FolderSource.h"

#include <windows.h>

#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

using namespace tarnivo;

namespace {

// The benchmark shows no message and starts nothing.
struct SilentMessages : MessageBoxes {
    // Prints to stderr in place of a message box, so the run never waits on a click.
    void showMessage(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
};
// Reports success without opening anything, as NoStarter below does for starting a program.
struct NoOpener : Opener {
    bool open(const std::string&) override { return true; }
};
struct NoStarter : ProgramStarter {
    bool start(const std::string&) override { return true; }
};
// Every user folder, home included, is the given folder, so the saved files land there.
struct Desktop : UserFolders {
    explicit Desktop(std::string folder)
        : m_folder(std::move(folder))
    {
    }
    std::string home() const override { return m_folder; }
    std::string folder(std::string_view) const override { return m_folder; }
    std::string m_folder;
};

// Kernel plus user time of all threads. FILETIME counts 100 ns units, so dividing its 64-bit count
// by 1e7 gives seconds: 25,000,000 is 2.5 s.
double processorSeconds()
{
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
            1e7;
    };
    return seconds(kernel) + seconds(user);
}

// SendMessageW returns only after the button's handler has run, so the time taken after a click
// includes its work.
void click(const Wnd& button) { SendMessageW(button.handle(), BM_CLICK, 0, 0); }

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: win32-window-path-bench FILE DESKTOP-FOLDER\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::absolute(argv[1]);
    // The picker is then to list the file's folder, which is searched below by the file's name.
    SetCurrentDirectoryW(file.parent_path().wstring().c_str());
    SilentMessages messages;
    NoOpener opener;
    NoStarter starter;
    const std::unique_ptr<Registry> registry = systemRegistry();
    const Desktop desktop(fromWide(std::filesystem::absolute(argv[2]).wstring()));
    Win32FolderSource folders;
    Form1 form1(
        Scaling::ofSystem(), {"https://maps.example.net", desktop, opener, messages, *registry, starter, folders});
    form1.window().show();

    // Opens the picker as the menu item would, after which picker() is set.
    SendMessageW(form1.window().handle(), WM_COMMAND, MAKEWPARAM(Form1::kOpenItem, 0), 0);
    Form2& picker = *form1.picker();
    ListBox& files = picker.File1();
    std::size_t row = 0;
    // Looks for a row whose text equals the file's name exactly.
    while (row < files.rowCount() && files.rowText(row) != file.filename().wstring())
        ++row;
    if (row == files.rowCount()) {
        std::fprintf(stderr, "the picker does not list the file\n");
        return 1;
    }
    // LB_SETCURSEL sends no notification, so the LBN_SELCHANGE a user's click would send is sent
    // by hand.
    SendMessageW(files.handle(), LB_SETCURSEL, row, 0);
    SendMessageW(picker.window().handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(files.handle()), LBN_SELCHANGE),
        reinterpret_cast<LPARAM>(files.handle()));

    const auto start = std::chrono::steady_clock::now();
    const double processorAtStart = processorSeconds();
    // The whole conversion runs inside this click.
    click(picker.Command1());
    const auto converted = std::chrono::steady_clock::now();
    const double conversionProcessor = processorSeconds() - processorAtStart;
    // The map command is enabled only when a conversion has given output.
    if (!form1.Command1().isEnabled()) {
        std::fprintf(stderr, "not converted\n");
        return 1;
    }
    // The map command, then the Earth command.
    click(form1.Command1());
    click(form1.Command2());
    const auto saved = std::chrono::steady_clock::now();

    PROCESS_MEMORY_COUNTERS memory {};
    // PeakWorkingSetSize is in bytes, and it is divided by 1e6 for megabytes.
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    std::printf("win32 window  convert %6.3f s (processor %6.3f s)  save %6.3f s  peak %7.1f MB\n",
        std::chrono::duration<double>(converted - start).count(), conversionProcessor,
        std::chrono::duration<double>(saved - converted).count(), static_cast<double>(memory.PeakWorkingSetSize) / 1e6);
    return 0;
}
