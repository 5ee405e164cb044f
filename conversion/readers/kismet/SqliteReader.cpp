#include "conversion/readers/kismet/SqliteReader.h"

#include <sqlite3.h>

namespace tarnivo {

namespace {

// Larger than any device record a scanner writes, small enough that a
// value made huge on purpose is refused rather than read.
constexpr int kLongestValueBytes = 64 * 1024 * 1024;
constexpr int kLongestStatementBytes = 64 * 1024;
constexpr int kDeepestExpression = 100;
constexpr int kMostColumns = 200;
// Kismet may still hold the log while it writes: wait that long for it.
constexpr int kBusyMilliseconds = 2000;

// sqlite3_open_v2 leaves the handle null only when it cannot allocate one, so null means out of
// memory.
std::string errorOf(sqlite3* database) { return database ? sqlite3_errmsg(database) : "out of memory"; }

} // namespace

SqliteReader::Rows::Rows(sqlite3* database, sqlite3_stmt* statement, std::string error)
    : m_database(database)
    , m_statement(statement)
    , m_error(std::move(error))
{
}

// Clearing other's statement leaves a single owner to finalize it; finalizing a null statement
// does nothing.
SqliteReader::Rows::Rows(Rows&& other) noexcept
    : m_database(other.m_database)
    , m_statement(other.m_statement)
    , m_error(std::move(other.m_error))
{
    other.m_statement = nullptr;
}

SqliteReader::Rows::~Rows() { sqlite3_finalize(m_statement); }

bool SqliteReader::Rows::next()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        m_error = errorOf(m_database);
    // The statement is finalized as soon as it ends or fails, so later calls return false and it
    // is not held until Rows is destroyed.
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    return false;
}

// The column accessors need a current row, so call them only after next has returned true.
bool SqliteReader::Rows::isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

bool SqliteReader::Rows::isNumber(int column) const
{
    const int type = sqlite3_column_type(m_statement, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::int64_t SqliteReader::Rows::integer(int column) const { return sqlite3_column_int64(m_statement, column); }

double SqliteReader::Rows::real(int column) const { return sqlite3_column_double(m_statement, column); }

std::string_view SqliteReader::Rows::text(int column) const
{
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    if (!text)
        return {};
    // The length is taken after sqlite3_column_text, so it counts the text form; the view lasts
    // only until the next step.
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
}

SqliteReader::SqliteReader(sqlite3* database)
    : m_database(database)
{
}

SqliteReader::~SqliteReader() { sqlite3_close_v2(m_database); }

std::unique_ptr<SqliteReader> SqliteReader::openHardened(const char* name, int flags, std::string& error)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name, &database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is wrapped before the result is checked because sqlite3_open_v2 may allocate one
    // even when it fails; returning null then closes it in the destructor.
    std::unique_ptr<SqliteReader> reader(new SqliteReader(database));
    if (result != SQLITE_OK) {
        error = errorOf(database);
        return nullptr;
    }
    if (!reader->harden(error))
        return nullptr;
    return reader;
}

std::unique_ptr<SqliteReader> SqliteReader::openFile(const std::string& path, bool writable, std::string& error)
{
    // Neither flag includes SQLITE_OPEN_CREATE, so a missing path fails instead of creating an
    // empty database.
    return openHardened(path.c_str(), writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, error);
}

std::unique_ptr<SqliteReader> SqliteReader::openBytes(std::string& bytes, std::string& error)
{
    std::unique_ptr<SqliteReader> reader = openHardened(":memory:", SQLITE_OPEN_READWRITE, error);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // The size is passed as both the data size and the buffer size. With READONLY and without
    // SQLITE_DESERIALIZE_FREEONCLOSE, SQLite neither grows nor frees the caller's bytes.
    if (reader &&
        sqlite3_deserialize(reader->m_database, "main", reinterpret_cast<unsigned char*>(bytes.data()), size, size,
            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        error = errorOf(reader->m_database);
        return nullptr;
    }
    return reader;
}

bool SqliteReader::harden(std::string& error)
{
    sqlite3_extended_result_codes(m_database, 1);
    // No lookaside buffers: a connection then costs the memory of what it
    // reads, not a hundred kilobytes up front, which a small log would
    // never repay.
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 0, 0);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(m_database, SQLITE_LIMIT_LENGTH, kLongestValueBytes);
    sqlite3_limit(m_database, SQLITE_LIMIT_SQL_LENGTH, kLongestStatementBytes);
    sqlite3_limit(m_database, SQLITE_LIMIT_EXPR_DEPTH, kDeepestExpression);
    sqlite3_limit(m_database, SQLITE_LIMIT_COLUMN, kMostColumns);
    // Allowing zero attached databases rules out ATTACH, so no query can reach another file.
    sqlite3_limit(m_database, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_busy_timeout(m_database, kBusyMilliseconds);
    // A huge cache would not be flat; mapping the file would let a file that
    // shrinks under the reader fault it.
    for (const char* pragma : {"PRAGMA cell_size_check = ON", "PRAGMA mmap_size = 0", "PRAGMA cache_size = -8192",
             "PRAGMA query_only = ON"}) {
        Rows settings = rows(pragma);
        while (settings.next()) { }
        if (!settings.error().empty()) {
            error = settings.error();
            return false;
        }
    }
    return true;
}

SqliteReader::Rows SqliteReader::rows(const std::string& sql, std::initializer_list<std::string_view> texts)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_database, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        return Rows(m_database, nullptr, errorOf(m_database));
    // Parameters count from 1 in SQLite. SQLITE_TRANSIENT copies each text, so the views need not
    // outlive this call.
    int index = 0;
    for (const std::string_view text : texts)
        sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return Rows(m_database, statement, {});
}

std::optional<std::string> SqliteReader::firstText(
    const std::string& sql, std::initializer_list<std::string_view> texts)
{
    Rows found = rows(sql, texts);
    // A failed prepare, a step error and an empty result all give nullopt alike.
    if (!found.next())
        return std::nullopt;
    return std::string(found.text(0));
}

} // namespace tarnivo
