#include "platform/ProgramArguments.h"

namespace tarnivo {

std::vector<std::string> programArguments(int argc, char* argv[])
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

// A terminal shows the bytes in the locale's encoding, UTF-8 on every
// desktop Tarnivo runs on.
void showUtf8OnConsole() { }

} // namespace tarnivo
