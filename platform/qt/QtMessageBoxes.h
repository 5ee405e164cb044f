#pragma once

#include "MessageBoxes.h"

// Message boxes of the Qt window system.
class QtMessageBoxes : public MessageBoxes {
public:
    void showMessage(const std::string& text) override;
};
