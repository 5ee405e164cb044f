// Measures how long tarnivo.exe takes from its start to its main window
// shown: starts it, waits until the window is visible, closes it; several
// times. Prints each time and the median. Runs under Wine on a display
// (bench/win32/run.sh).
//
//   win32-startup-bench TARNIVO-EXE [RUNS]

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The main window: its window class and caption.
constexpr const wchar_t* kWindowClass = L"TarnivoWindow";
constexpr const wchar_t* kCaption = L"KIVEL: Tarnivo";

double startOnce(const std::wstring& program)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    const auto start = std::chrono::steady_clock::now();
    if (!CreateProcessW(
            program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    HWND window = nullptr;
    while (!(window = FindWindowW(kWindowClass, kCaption)) || !IsWindowVisible(window)) {
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0)
            return -1;
    }
    const auto shown = std::chrono::steady_clock::now();
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::chrono::duration<double, std::milli>(shown - start).count();
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32-startup-bench TARNIVO-EXE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, _wtoi(argv[2])) : 7;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double time = startOnce(argv[1]);
        if (time < 0) {
            std::fprintf(stderr, "tarnivo.exe did not show its main window\n");
            return 1;
        }
        times.push_back(time);
        std::printf("start to main window shown: %7.1f ms\n", time);
    }
    std::sort(times.begin(), times.end());
    std::printf("median of %d starts: %.1f ms\n", runs, times[times.size() / 2]);
    return 0;
}
