#include "platform/ProgramFolder.h"

#include <system_error>

namespace tarnivo {

std::filesystem::path programFolder()
{
    // Linux names the running program's file in /proc.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute())
        return {};
    return program.parent_path();
}

} // namespace tarnivo
