#pragma once

#include "platform/MessageBoxes.h"

namespace tarnivo {

// The system's message box, owned by the thread's active window so that it
// stays in front of it and holds it until the user closes the box.
class WindowsMessageBoxes : public MessageBoxes {
public:
    void showMessage(const std::string& text) override;
};

} // namespace tarnivo
