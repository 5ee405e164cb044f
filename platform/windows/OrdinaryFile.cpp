/*
 * Tells whether the path names an existing entry that is neither a folder nor marked hidden or
 * system, asking the system with the path's wide form.
 */
#include "platform/OrdinaryFile.h"

#include "platform/windows/WideText.h"

#include <windows.h>

namespace tarnivo {

bool isOrdinaryFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

} // namespace tarnivo
