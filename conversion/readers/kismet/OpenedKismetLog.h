#pragma once

#include "conversion/readers/kismet/SqliteReader.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tarnivo {

/* A .kismet log opened to be read without changing it or leaving a file
 * beside it.
 *
 * Its SQLite header is checked first: a file shorter than the pages its
 * header counts was cut short, and is refused. A log that Kismet left in a
 * crash (a -journal beside it) or kept in write-ahead mode (header bytes 18
 * and 19 are 2, perhaps a -wal beside it) cannot be read in place without
 * SQLite writing beside it: it is copied with those files into a temporary
 * folder, where SQLite rolls the journal back (or takes in the -wal), and
 * the copy is read; note says so. A log held in memory is read where it
 * lies, a write-ahead one as its file's own pages hold it.
 */
class OpenedKismetLog {
public:
    static std::unique_ptr<OpenedKismetLog> ofFile(const std::string& path);
    // bytes outlive the log.
    static std::unique_ptr<OpenedKismetLog> ofBytes(std::string& bytes);

    // Removes the copy, if one was read.
    ~OpenedKismetLog();
    OpenedKismetLog(const OpenedKismetLog&) = delete;
    OpenedKismetLog& operator=(const OpenedKismetLog&) = delete;

    // Null when the log cannot be opened; refusal says why.
    SqliteReader* database() const { return m_database.get(); }
    const std::string& refusal() const { return m_refusal; }
    // Empty, or how the log was read other than in place.
    const std::string& note() const { return m_note; }

private:
    OpenedKismetLog() = default;

    std::filesystem::path m_copyFolder; // empty unless a copy was read
    std::unique_ptr<SqliteReader> m_database;
    std::string m_refusal;
    std::string m_note;
};

// Why a file of fileBytes that begins with header (its first 100 bytes or
// fewer) is no whole SQLite database; empty when nothing speaks against it.
std::string sqliteHeaderProblem(std::string_view header, std::uint64_t fileBytes);

// Whether header is that of a database in write-ahead mode.
bool isWriteAheadHeader(std::string_view header);

} // namespace tarnivo
