#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tarnivo {

/* A database that a log is, opened only to be read, and hardened against
 * a file made to harm its reader: no writes (SQLITE_DBCONFIG_DEFENSIVE), no
 * functions run from the file's own schema (trusted_schema off), no
 * extensions, cells checked as they are read, and limits on the size of a
 * value, of a statement and of how deep an expression goes.
 */
class SqliteReader {
public:
    // One statement, stepped row by row.
    class Rows {
    public:
        Rows(Rows&&) noexcept;
        ~Rows();

        // The next row; false at the end or on an error (error() then
        // says which).
        bool next();
        const std::string& error() const { return m_error; }

        bool isNull(int column) const;
        // Whether the column holds an integer or a real, not text that
        // would read as 0.
        bool isNumber(int column) const;
        std::int64_t integer(int column) const;
        double real(int column) const;
        // The column as text; empty for NULL.
        std::string_view text(int column) const;

    private:
        friend class SqliteReader;
        Rows(sqlite3* database, sqlite3_stmt* statement, std::string error);

        sqlite3* m_database;
        sqlite3_stmt* m_statement;
        std::string m_error;
    };

    // The file at path, read-only: SQLite makes no file beside it, unless
    // it finds a journal to roll back, which the caller has ruled out.
    // writable is for a temporary copy, whose journal SQLite rolls back.
    static std::unique_ptr<SqliteReader> openFile(const std::string& path, bool writable, std::string& error);
    // A database held in memory, read where it lies; bytes outlive it.
    static std::unique_ptr<SqliteReader> openBytes(std::string& bytes, std::string& error);

    ~SqliteReader();
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    // sql with its ? bound to the texts given, in order.
    Rows rows(const std::string& sql, std::initializer_list<std::string_view> texts = {});
    // The first column of the first row, as text; nothing for no row or an
    // error.
    std::optional<std::string> firstText(const std::string& sql, std::initializer_list<std::string_view> texts = {});

private:
    explicit SqliteReader(sqlite3* database);
    static std::unique_ptr<SqliteReader> openHardened(const char* name, int flags, std::string& error);
    bool harden(std::string& error);

    sqlite3* m_database;
};

} // namespace tarnivo
