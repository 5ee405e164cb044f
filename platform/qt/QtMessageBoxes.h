#pragma once

#include "platform/MessageBoxes.h"

namespace tarnivo {

// Message boxes of the Qt window system.
class QtMessageBoxes : public MessageBoxes {
public:
    void showMessage(const std::string& text) override;
};

} // namespace tarnivo
