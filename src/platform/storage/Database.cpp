/*
 * Keeps grouped byte strings in one SQLite file and goes on in an in-memory database when that
 * file cannot be opened or written. Reads use newest(), which prefers the memory copy while there
 * is one. Changes pass through change(), which tries the file first, falls back to memory on an
 * IOError, and then tries to copy the memory back over the file. Damage found while opening has
 * its own exception type, because it alone leads to the file being renamed and replaced.
 */
#include "platform/storage/Database.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* FILE_NAME = "stores.db";
constexpr int BUSY_TIMEOUT_MS = 2000;

// With a write-ahead log a commit outlives the process at once, without making a frame wait for the disk.
constexpr const char* SET_UP[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS entries (store TEXT, name TEXT, content BLOB, PRIMARY KEY (store, name))",
    "CREATE TABLE IF NOT EXISTS damaged_entries (store TEXT, name TEXT, content BLOB)",
};

// Being an IOError as well, it takes the same fallback as other failures wherever it is not caught
// by its own type.
struct DamageError : IOError {
    using IOError::IOError;
};

// Call it straight after the SQLite call it judges, since sqlite3_errmsg describes the latest call
// on the connection.
void check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    const std::string message = fmt::format("Cannot use the game's database: {}", sqlite3_errmsg(connection));
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        throw DamageError(message);
    }
    throw IOError(message);
}

class Statement {
public:
    // Binds the arguments to the question marks from left to right; SQLite numbers these from 1,
    // hence the increment before use.
    template <class... Arguments>
    Statement(sqlite3* connection, const char* sql, const Arguments&... arguments) : _connection(connection) {
        sqlite3_stmt* statement = nullptr;
        check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
        // Owned before binding starts, so a bind that throws still finalizes the statement.
        _statement.reset(statement);
        [[maybe_unused]] int index = 0;
        (check(connection, bind(++index, arguments)), ...);
    }

    /// Runs up to the next row; false when there is none.
    bool step() {
        const int result = sqlite3_step(_statement.get());
        check(_connection, result);
        return result == SQLITE_ROW;
    }

    template <class Result>
    Result column(int index) {
        // The blob is asked for before its length, the order SQLite advises. An empty or NULL
        // column gives a null pointer and length 0, and so an empty result.
        const auto* start = static_cast<const uint8_t*>(sqlite3_column_blob(_statement.get(), index));
        return Result(start, start + sqlite3_column_bytes(_statement.get(), index));
    }

private:
    int bind(int index, const std::string& text) {
        return sqlite3_bind_text64(_statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // When data() is null, SQLite stores NULL, which column() reads back as zero bytes.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the argument need not outlive the call.
    int bind(int index, const Bytes& bytes) {
        return sqlite3_bind_blob64(_statement.get(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }

    // Not owned. The connection must outlive the statement, as sqlite3_close refuses to close
    // while statements are open.
    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

template <class... Arguments>
void execute(sqlite3* connection, const char* sql, const Arguments&... arguments) {
    Statement(connection, sql, arguments...).step();
}

template <class Work>
void inTransaction(sqlite3* connection, Work work) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through the work.
    execute(connection, "BEGIN IMMEDIATE");
    try {
        work(connection);
        execute(connection, "COMMIT");
    } catch (...) {
        // The result is ignored: SQLite may already have rolled back by itself, for example on a
        // full disk, and the first failure is the one to report.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void removeEntry(sqlite3* connection, const std::string& group, const std::string& name) {
    execute(connection, "DELETE FROM entries WHERE store = ? AND name = ?", group, name);
}

/// Finds damage before anything is written. The file is small enough to be checked whole at every start.
void checkIntegrity(sqlite3* connection) {
    Statement verdict(connection, "PRAGMA integrity_check(1)");
    // A sound file gives the single row "ok"; the argument 1 ends the search at the first problem.
    if (!verdict.step() || verdict.column<std::string>(0) != "ok") {
        throw DamageError("The game's database is damaged.");
    }
}

void setDatabaseAside(const fs::path& file) {
    const fs::path aside = setAside(file);
    // The log must keep the name of its database: "stores.db-wal" becomes
    // "stores.db.damaged-1-wal". Left behind, it would lie beside the new file. Either file may be
    // missing, so errors are ignored.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code missing;
        fs::rename(file.string() + suffix, aside.string() + suffix, missing);
    }
}

void setUp(sqlite3* connection) {
    for (const char* sql : SET_UP) {
        execute(connection, sql);
    }
}

/// Replaces all of `to` in one transaction.
bool copyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    // The -1 copies all pages in one step. A step stopped by a lock does not show in the result of
    // sqlite3_backup_finish, so isDone has to be remembered separately.
    const bool isDone = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    return sqlite3_backup_finish(backup) == SQLITE_OK && isDone;
}

} // namespace

// If the constructor throws, the static stays uninitialized and the next call tries again.
Database& Database::current() {
    static Database database;
    return database;
}

Database::Database() {
    try {
        openOrReplace(prepareDataFolder() / FILE_NAME);
    } catch (const IOError& error) {
        // What could not be read must never be overwritten, so the file is left alone for the rest of the run.
        _connection.reset();
        // With no connection left, this starts from an empty database, and catchUp() has no file
        // to copy it to.
        goOnInMemory(error);
    }
}

// Failures to open reach the caller here, even with onCannotSave set; only later changes can move
// to memory.
Database::Database(const fs::path& file) {
    openOrReplace(file);
}

Database::~Database() {
    // The last chance to bring the memory copy into the file. A failed copy is only reported as
    // false.
    catchUp();
}

Database::Connection Database::connect(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it is closed, and the check takes its message from it.
    Connection connection(opened, sqlite3_close);
    check(opened, result);
    return connection;
}

void Database::openOrReplace(const fs::path& file) {
    try {
        open(file);
    } catch (const DamageError&) {
        // Closing would otherwise fold the log into the damaged file and delete it.
        sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        _connection.reset();
        setDatabaseAside(file);
        // Tried only once more: a second failure goes to the caller, whatever its kind.
        open(file);
    }
}

void Database::open(const fs::path& file) {
    _connection = connect(fs::absolute(file));
    sqlite3_busy_timeout(_connection.get(), BUSY_TIMEOUT_MS);
    // sqlite3_open puts off real access to the file. Reading the schema version forces it, so that
    // trouble with the log shows here.
    if (sqlite3_exec(_connection.get(), "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // On a full disk there is no room for the log's index. A connection that shares nothing keeps it in memory.
        sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        _connection = connect(fs::absolute(file));
        // Must come before this connection first reads the file, or SQLite would still use the
        // shared index.
        execute(_connection.get(), "PRAGMA locking_mode = EXCLUSIVE");
    }
    checkIntegrity(_connection.get());
    setUp(_connection.get());
}

// The work may run twice, first on the file, where it is rolled back, and then on the memory copy.
// It should therefore have no effects beyond the connection it is given.
void Database::change(const std::function<void(sqlite3*)>& work) {
    if (!_inMemory) {
        try {
            inTransaction(_connection.get(), work);
            return;
        } catch (const IOError& error) {
            goOnInMemory(error);
        }
    }
    inTransaction(_inMemory.get(), work);
    catchUp();
}

void Database::catchUp() {
    // Dropping the memory copy makes newest() return the file again. If the copy fails, memory
    // stays in charge and the next change tries once more.
    if (_inMemory && _connection && copyDatabase(_inMemory.get(), _connection.get())) {
        _inMemory.reset();
    }
}

// Call it only while an exception is being handled, because the bare throw needs one. The new
// connection becomes _inMemory only after copying and set-up succeed, so a failure leaves the
// state as it was.
void Database::goOnInMemory(const std::exception& failure) {
    Connection memory = connect(":memory:");
    if (!onCannotSave || (_connection && !copyDatabase(_connection.get(), memory.get()))) {
        throw;
    }
    setUp(memory.get());
    _inMemory = std::move(memory);
    trace("[WARNING] Progress is not being saved. {}", failure.what());
    // The switch is complete before this call, but change() applies the failed work to memory only
    // after it returns.
    onCannotSave();
}

std::map<std::string, Bytes> Database::readAll(const std::string& group) {
    std::map<std::string, Bytes> entries;
    Statement rows(newest(), "SELECT name, content FROM entries WHERE store = ?", group);
    while (rows.step()) {
        entries.emplace(rows.column<std::string>(0), rows.column<Bytes>(1));
    }
    return entries;
}

std::optional<Bytes> Database::read(const std::string& group, const std::string& name) {
    Statement row(newest(), "SELECT content FROM entries WHERE store = ? AND name = ?", group, name);
    // An entry with empty content gives empty Bytes; only a missing row gives nothing.
    return row.step() ? std::optional(row.column<Bytes>(0)) : std::nullopt;
}

void Database::write(const std::string& group, const Changes& changes) {
    change([&](sqlite3* connection) {
        for (const auto& [name, content] : changes) {
            if (content) {
                // REPLACE relies on the primary key of store and name: an existing row is
                // replaced, not doubled.
                execute(connection, "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", group, name, *content);
            } else {
                removeEntry(connection, group, name);
            }
        }
    });
}

void Database::removeAll(const std::string& group) {
    change([&](sqlite3* connection) { execute(connection, "DELETE FROM entries WHERE store = ?", group); });
}

void Database::setEntryAside(const std::string& group, const std::string& name) {
    change([&](sqlite3* connection) {
        // SELECT * needs both tables to have the same columns in the same order. The target has no
        // primary key, so one name can be set aside repeatedly.
        execute(connection, "INSERT INTO damaged_entries SELECT * FROM entries WHERE store = ? AND name = ?", group,
                name);
        removeEntry(connection, group, name);
    });
}

} // namespace platform
