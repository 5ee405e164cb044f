#include "platform/OrdinaryFile.h"

#include <sys/stat.h>

namespace tarnivo {

bool isOrdinaryFile(const std::string& path)
{
    // Hidden files are those whose name starts with '.'; there are no
    // system files.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart < path.size() && path[nameStart] == '.')
        return false;
    struct stat status { };
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace tarnivo
