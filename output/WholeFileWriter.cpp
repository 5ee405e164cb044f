#include "WholeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

std::string reason(int errorNumber) { return errorNumber != 0 ? std::strerror(errorNumber) : "write error"; }

// Creates a file of its own beside path, under a name no one else uses.
std::FILE* createBeside(const std::string& path, std::string& temporaryPath, int& errorNumber)
{
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = path + ".part-" + std::to_string(entropy());
        errno = 0;
        if (std::FILE* file = std::fopen(temporaryPath.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            break;
    }
    errorNumber = errno;
    return nullptr;
}

} // namespace

bool writeWholeFile(const std::string& path, const std::vector<std::string_view>& parts, std::string& error)
{
    std::string temporaryPath;
    int errorNumber = 0;
    std::FILE* file = createBeside(path, temporaryPath, errorNumber);
    if (!file) {
        error = reason(errorNumber);
        return false;
    }
    bool written = true;
    for (const std::string_view part : parts) {
        errno = 0;
        if (std::fwrite(part.data(), 1, part.size(), file) != part.size()) {
            errorNumber = errno;
            written = false;
            break;
        }
    }
    errno = 0;
    if (std::fclose(file) != 0 && written) {
        errorNumber = errno;
        written = false;
    }
    if (written) {
        errno = 0;
        if (std::rename(temporaryPath.c_str(), path.c_str()) == 0)
            return true;
        errorNumber = errno;
    }
    std::remove(temporaryPath.c_str());
    error = reason(errorNumber);
    return false;
}
