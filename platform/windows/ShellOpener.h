#pragma once

#include "platform/Opener.h"

#include <string>

namespace tarnivo {

// Hands files and addresses to the Windows shell, which opens them with
// their registered program ("open", in a normal window) from the program's
// folder, and does not wait for it.
class ShellOpener : public Opener {
public:
    bool open(const std::string& pathOrAddress) override;
};

} // namespace tarnivo
