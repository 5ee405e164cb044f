#pragma once

#include "windows/win32/Scaling.h"
#include "windows/win32/Wnd.h"

namespace tarnivo {

class TopWindow;

// The system's progress bar, from 0 to steps.
class ProgressBar : public Wnd {
public:
    struct CreateArgs {
        const TopWindow* parent = nullptr;
        Placement place {};
        int steps = 1000;
    };

    explicit ProgressBar(const CreateArgs& args);

    void setPosition(int step);
    int position() const;
};

} // namespace tarnivo
