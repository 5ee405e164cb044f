#pragma once

#include "platform/Opener.h"

#include <string>

namespace tarnivo {

// Hands files and addresses to the freedesktop opener, xdg-open, which
// starts the user's registered program and runs on its own.
class XdgOpener : public Opener {
public:
    // program: the opener to run, looked up along the search path unless it
    // is a path.
    explicit XdgOpener(std::string program = "xdg-open");

    bool open(const std::string& pathOrAddress) override;

private:
    std::string m_program;
};

} // namespace tarnivo
