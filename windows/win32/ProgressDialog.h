#pragma once

#include "windows/ConversionRun.h"
#include "windows/win32/Scaling.h"

#include <string>

namespace tarnivo {

// The dialog a conversion runs behind: its label, a progress bar and
// Cancel. While it is shown the program's other windows take no input but
// go on repainting; Cancel and Escape ask the task to give up.
class ProgressDialog {
public:
    // The caption of its window.
    static constexpr const wchar_t* kCaption = L"Tarnivo";

    // Shows the dialog centred over the window over, until the task has
    // finished; then closes it and gives the program's windows back.
    static void run(HWND over, const Scaling& scaling, const std::string& label, ConversionTask& task);
};

} // namespace tarnivo
