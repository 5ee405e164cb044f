/*
 * Reads a file whole through C stdio in binary mode, so its bytes reach contents unchanged, and
 * reports the system's reason through strerror.
 */
#include "FileReading.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool readWholeFile(const std::string& path, std::string& contents, std::string& error)
{
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    std::string bytes;
    std::error_code sizeError;
    // The size only reserves space; if the file is not regular or its size fails, the loop grows
    // the string instead.
    if (std::filesystem::is_regular_file(path, sizeError)) {
        const auto size = std::filesystem::file_size(path, sizeError);
        if (!sizeError)
            bytes.reserve(size);
    }
    char chunk[1 << 16];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.append(chunk, count);
    if (std::ferror(file.get())) {
        // fread need not set errno, so the errno cleared at the start tells whether it did.
        error = errno != 0 ? std::strerror(errno) : "read error";
        return false;
    }
    contents = std::move(bytes);
    return true;
}
