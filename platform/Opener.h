#pragma once

#include <memory>
#include <string>

namespace tarnivo {

// Opens a file or a web address with the program the desktop has registered
// for it (a web page in the default browser), without waiting for it.
class Opener {
public:
    virtual ~Opener() = default;
    // False when the request could not be handed on.
    virtual bool open(const std::string& pathOrAddress) = 0;
};

// The opener of the desktop the program runs on.
std::unique_ptr<Opener> desktopOpener();

} // namespace tarnivo
