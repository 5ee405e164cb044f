/*
 * Opens a replacement file, writes the parts until one fails, and commits; on failure the
 * destructor discards the temporary.
 */
#include "WholeFileWriter.h"

#include "ReplacementFile.h"

bool writeWholeFile(const std::string& path, const std::vector<std::string_view>& parts, std::string& error)
{
    ReplacementFile file(path);
    bool written = file.open();
    for (const std::string_view part : parts)
        written = written && file.write(part);
    if (written && file.commit())
        return true;
    error = file.error();
    return false;
}
