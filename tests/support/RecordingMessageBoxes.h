#pragma once

#include "platform/MessageBoxes.h"

#include <string>
#include <vector>

namespace tarnivo {

// Records the messages that would have been shown, and shows nothing.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

} // namespace tarnivo
