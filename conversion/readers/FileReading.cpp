/*
 * Reads files opened by openForReading. readFileInPieces reads a file one megabyte at a time and
 * hands each piece to a callback that may stop it early. readWholeFile gathers those pieces into
 * one string after reserving the file's size, which sizeOfFile gives, or 0. A failure comes back
 * as a Failure built from errno, and an empty Failure means success.
 */
#include "conversion/readers/FileReading.h"

#include "platform/FileOpening.h"
#include "platform/Utf8Path.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace tarnivo {

namespace {

struct FileCloser {
    // The unique_ptr closes the file on every return path.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::size_t sizeOfFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file = utf8Path(path);
    // A path that is missing or not a regular file gives 0, which only leaves the reserve unset.
    if (!std::filesystem::is_regular_file(file, error))
        return 0;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

Failure readWholeFile(const std::string& path, std::string& contents)
{
    std::string bytes;
    bytes.reserve(sizeOfFile(path));
    const auto append = [&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
    };
    if (Failure failure = readFileInPieces(path, append))
        return failure;
    // `contents` changes only on success and is left as it was after a failure.
    contents = std::move(bytes);
    return {};
}

Failure readFileInPieces(const std::string& path, const std::function<bool(std::string_view piece)>& takePiece)
{
    // errno is cleared first, so the checks below see only what the open or the reads set.
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(openForReading(path));
    if (!file)
        return systemFailure(path, errno);
    std::string piece(1 << 20, '\0');
    std::size_t count;
    // fread gives 0 both at the end of the file and on error, and ferror below tells the two
    // apart.
    while ((count = std::fread(piece.data(), 1, piece.size(), file.get())) > 0) {
        // A callback that returns false stops the reading, and this still counts as success.
        if (!takePiece(std::string_view(piece.data(), count)))
            return {};
    }
    if (std::ferror(file.get()))
        return errno != 0 ? systemFailure(path, errno) : Failure {path, "read error"};
    return {};
}

} // namespace tarnivo
