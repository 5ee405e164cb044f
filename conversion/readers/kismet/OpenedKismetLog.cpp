/*
 * Opens a .kismet file, or bytes held in memory, as a SqliteReader without SQLite writing next to
 * the original. The 100-byte header is checked against the size first. ofFile reads in place when
 * there is no journal, no write-ahead header and no -wal; otherwise it copies the log and those
 * files into a fresh temporary folder and opens the copy writable. Every failure still returns an
 * object, with a null database and m_refusal set.
 */
#include "conversion/readers/kismet/OpenedKismetLog.h"

#include "platform/Utf8Path.h"

#include <fstream>
#include <random>
#include <system_error>

namespace tarnivo {

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

constexpr std::size_t kHeaderBytes = 100;
// The sv literal keeps the trailing zero byte, which a view built from a plain char pointer would
// stop before, so the magic is all 16 bytes.
constexpr std::string_view kMagic = "SQLite format 3\0"sv;
constexpr std::string_view kCutShort = "a Kismet log cut short (its database ends inside its pages)";

// Reads size bytes, at most 4, as one big-endian number: bytes 0x10 0x00 give 4096.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool isNonEmptyFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0;
}

// A new folder of its own under the system's temporary folder.
fs::path makeCopyFolder(std::error_code& error)
{
    const fs::path temporary = fs::temp_directory_path(error);
    if (error)
        return {};
    std::random_device random;
    // create_directory returns false without an error when the name already exists, so a clash
    // just tries another random name; after 100 clashes it gives up with file_exists.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = temporary / ("tarnivo-kismet-" + std::to_string(random()));
        if (fs::create_directory(folder, error))
            return folder;
        if (error)
            return {};
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

std::string readHeader(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string header(kHeaderBytes, '\0');
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    // A file shorter than 100 bytes, or one that fails to open, yields fewer bytes, which
    // sqliteHeaderProblem reports as cut short.
    header.resize(static_cast<std::size_t>(file.gcount()));
    return header;
}

} // namespace

std::string sqliteHeaderProblem(std::string_view header, std::uint64_t fileBytes)
{
    if (header.size() < kHeaderBytes || fileBytes < kHeaderBytes)
        return std::string(kCutShort);
    if (header.substr(0, kMagic.size()) != kMagic)
        return "not an SQLite database";
    std::uint32_t pageBytes = bigEndianAt(header, 16, 2);
    // Offset 16 stores 65536 as 1, since that value does not fit in two bytes.
    if (pageBytes == 1)
        pageBytes = 65536;
    const bool knownModes = header[18] >= 1 && header[18] <= 2 && header[19] >= 1 && header[19] <= 2;
    // x & (x - 1) is 0 only for a power of two: 4096 & 4095 is 0, while 3000 & 2999 is not.
    if (pageBytes < 512 || pageBytes > 65536 || (pageBytes & (pageBytes - 1)) != 0 || !knownModes)
        return "a Kismet log whose SQLite header is damaged";
    // The page count is the header's own only when it was written by the
    // same change as the count of changes beside it.
    const std::uint32_t pages = bigEndianAt(header, 28, 4);
    const bool pagesValid = pages != 0 && bigEndianAt(header, 24, 4) == bigEndianAt(header, 92, 4);
    // Example: 4096-byte pages with a valid count of 10 need at least 40960 bytes. Without a valid
    // count, any size that is not a whole number of pages is cut short.
    if (pagesValid ? fileBytes < std::uint64_t(pages) * pageBytes : fileBytes % pageBytes != 0)
        return std::string(kCutShort);
    return {};
}

bool isWriteAheadHeader(std::string_view header)
{
    return header.size() >= kHeaderBytes && (header[18] == 2 || header[19] == 2);
}

OpenedKismetLog::~OpenedKismetLog()
{
    // The connection is closed before the folder is removed, so no file of the copy is still open
    // while it is deleted.
    m_database.reset();
    if (!m_copyFolder.empty()) {
        std::error_code ignored;
        fs::remove_all(m_copyFolder, ignored);
    }
}

std::unique_ptr<OpenedKismetLog> OpenedKismetLog::ofFile(const std::string& path)
{
    std::unique_ptr<OpenedKismetLog> opened(new OpenedKismetLog());
    OpenedKismetLog& log = *opened;
    std::error_code error;
    // Names are UTF-8 throughout, as SQLite takes them too.
    const fs::path file = utf8Path(path);
    // A file that exists but cannot be opened gives an empty header, which is refused below as cut
    // short; a missing file fails at file_size first.
    const std::string header = readHeader(file);
    const std::uint64_t fileBytes = fs::file_size(file, error);
    if (error) {
        log.m_refusal = error.message();
        return opened;
    }
    if (std::string problem = sqliteHeaderProblem(header, fileBytes); !problem.empty()) {
        log.m_refusal = std::move(problem);
        return opened;
    }
    const fs::path journal = utf8Path(path + "-journal");
    const fs::path writeAhead = utf8Path(path + "-wal");
    const bool crashed = isNonEmptyFile(journal);
    if (!crashed && !isWriteAheadHeader(header) && !isNonEmptyFile(writeAhead)) {
        log.m_database = SqliteReader::openFile(path, false, log.m_refusal);
        return opened;
    }
    // Each later step runs only while error is clear, so the first failure is the one reported.
    // m_copyFolder is set even then, so the destructor still removes a half-made copy.
    log.m_copyFolder = makeCopyFolder(error);
    const fs::path copy = log.m_copyFolder / "copy.kismet";
    if (!error)
        fs::copy_file(file, copy, error);
    // Each side file is named after the copy with the same ending, so SQLite finds
    // copy.kismet-journal or copy.kismet-wal as its own.
    for (const auto& [beside, ending] : {std::pair {journal, "-journal"}, std::pair {writeAhead, "-wal"}}) {
        if (!error && isNonEmptyFile(beside))
            fs::copy_file(beside, utf8Path(utf8Name(copy) + ending), error);
    }
    if (error) {
        log.m_refusal = "cannot copy the log to read it: " + error.message();
        return opened;
    }
    log.m_note = crashed
        ? "a journal of an unfinished write lies beside it (Kismet stopped mid-write): read a copy, rolled back"
        : "kept in write-ahead mode: read a copy, so that nothing is written beside it";
    // The copy is opened writable so SQLite may roll its journal back or take its -wal in.
    log.m_database = SqliteReader::openFile(utf8Name(copy), true, log.m_refusal);
    return opened;
}

std::unique_ptr<OpenedKismetLog> OpenedKismetLog::ofBytes(std::string& bytes)
{
    std::unique_ptr<OpenedKismetLog> opened(new OpenedKismetLog());
    OpenedKismetLog& log = *opened;
    // Only data of at least 100 bytes passes this check, so offsets 18 and 19 below exist;
    // rewriting them is why bytes is taken by non-const reference.
    if (std::string problem = sqliteHeaderProblem(bytes.substr(0, kHeaderBytes), bytes.size()); !problem.empty()) {
        log.m_refusal = std::move(problem);
        return opened;
    }
    // Kept on purpose: held in memory there is no -wal to take in, so the
    // pages are read as a database of the older mode reads them.
    if (isWriteAheadHeader(bytes))
        bytes[18] = bytes[19] = 1;
    log.m_database = SqliteReader::openBytes(bytes, log.m_refusal);
    return opened;
}

} // namespace tarnivo
