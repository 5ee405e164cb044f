#pragma once

#include <string>

namespace tarnivo {

// Modal message boxes: captioned with the program's title, one OK button,
// no icon. Returns when the user has closed the box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void showMessage(const std::string& text) = 0;
};

} // namespace tarnivo
