#pragma once

#include "Opener.h"

// Hands files and addresses to the freedesktop opener, xdg-open, which
// starts the user's registered program and runs on its own.
class DesktopOpener : public Opener {
public:
    bool open(const std::string& pathOrAddress) override;
};
