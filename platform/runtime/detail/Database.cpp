/*
 * Keeps the entries of all stores as rows of one SQLite table. Opening checks the file by reading
 * alone and notes in `_hasTable` whether the table is there; the first write sets up the journal
 * and makes the table. SQLite's errors are sorted in `fail`: a `Damaged` thrown while the
 * constructor first opens the file leads to a fresh one, whereas later on it reaches the caller
 * like other failures.
 */
#include "platform/runtime/detail/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second copy of the game that is in the middle of a save.
constexpr int kBusyTimeoutMs = 1000;

}  // namespace

class Database::Statement {
public:
    /// The parameters have to outlive the statement.
    Statement(Database& database, const char* sql, std::initializer_list<std::string_view> parameters = {})
        : _database(database) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database._connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
            database.fail();
        // Owned from here on, so that the statement is finalised when a later step throws. SQLite
        // refuses to close a connection that still has open statements, and `setAside` relies on
        // closing it.
        _statement.reset(statement);
        int index = 0;
        for (const std::string_view text : parameters)
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    /// True when there is a row to read.
    bool step() {
        const int result = sqlite3_step(_statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) _database.fail();
        return result == SQLITE_ROW;
    }

    std::string text(int column) {
        // The pointer is null for NULL and for a value of no length; both are read as an empty
        // text. The length comes from SQLite, so a zero byte inside a text does not cut it short.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : "";
    }

private:
    Database& _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

Database::Database(std::string path) : _path(std::move(path)) {
    try {
        open();
    } catch (const Damaged& damage) {
        const std::string kept = setAside();
        logError(_path, " is damaged (", damage.what(), "); it is kept as ", kept,
                 " and the game starts fresh");
        open();
    }
}

Database::Entries Database::read(const std::string& store) {
    Entries entries;
    if (!_hasTable) return entries;
    Statement rows(*this, "SELECT key, value FROM entries WHERE store = ?", {store});
    while (rows.step()) entries.emplace(rows.text(0), rows.text(1));
    return entries;
}

void Database::write(const std::string& store, const Entries& entries) {
    prepareForWriting();
    // Takes the write lock at once, so a second copy that is saving is waited for here, before
    // anything has been deleted.
    execute("BEGIN IMMEDIATE");
    try {
        Statement(*this, "DELETE FROM entries WHERE store = ?", {store}).step();
        for (const auto& [key, value] : entries)
            Statement(*this, "INSERT INTO entries (store, key, value) VALUES (?, ?, ?)", {store, key, value})
                .step();
        execute("COMMIT");
    } catch (...) {
        // Run directly and not through `execute`, so that a failing rollback cannot take the place
        // of the error that is passed on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::open() {
    std::error_code reportedByOpening;
    fs::create_directories(fs::path(_path).parent_path(), reportedByOpening);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(_path.c_str(), &connection);
    // Stored before the result is looked at: SQLite usually gives a connection even when opening
    // fails, and `fail` reads the message from it.
    _connection = {connection, sqlite3_close};
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    verify();
}

/// Only reads, so that a damaged file stays as it was found and a write-protected one can still be used.
void Database::verify() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (!check.step() || check.text(0) != "ok") throw Damaged("it fails its integrity check");
    _hasTable = Statement(*this, "SELECT 1 FROM sqlite_master WHERE name = 'entries'").step();
    // Prepares the real query when the table exists, so one with other columns is found now, as
    // `Damaged`, and not at the first load.
    read("");
}

// Has to run before `BEGIN`, since the journal mode cannot change to WAL within a transaction. The
// flag is set only on success, so a failed attempt is made again at the next write.
void Database::prepareForWriting() {
    if (_isPreparedForWriting) return;
    execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS entries (store TEXT, key TEXT, value TEXT, PRIMARY KEY (store, key))");
    _hasTable = _isPreparedForWriting = true;
}

std::string Database::setAside() {
    // Closing would otherwise fold the log into the damaged file.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _connection.reset();
    std::string kept = _path + ".damaged";
    // If `.damaged` and `.damaged2` are taken, the name ends in `.damaged3`; earlier kept files
    // are not overwritten. The side files move along under the same name, so that the new database
    // does not meet an old log.
    for (int number = 2; fs::exists(kept); ++number) kept = concat(_path, ".damaged", number);
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(_path + suffix)) fs::rename(_path + suffix, kept + suffix);
    }
    return kept;
}

void Database::execute(const char* sql) {
    if (sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

// Call it straight after the failure, before another call on the connection replaces the error. A
// busy or write-protected file gives a plain `runtime_error`, so it is not set aside as damaged.
void Database::fail() {
    const int code = sqlite3_errcode(_connection.get());
    const char* message = sqlite3_errmsg(_connection.get());
    // The statements are fixed, so a plain error means that the table is not ours.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw Damaged(message);
    throw std::runtime_error(message);
}

}  // namespace platform
