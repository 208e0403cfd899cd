#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace platform {

/// The one file behind every store: named groups of named byte strings.
class Database {
public:
    /// New contents by entry name; nothing removes the entry.
    using Changes = std::map<std::string, std::optional<Bytes>>;

    /// Lets the game go on when the file cannot be opened or written. With this set, such a failure is not thrown: it
    /// is reported here, and the data lives on in memory. Every later change tries the file again, if it was opened.
    static inline std::function<void()> onCannotSave;

    /// The database in the data folder, opened at first use.
    static Database& current();

    /// A damaged file is set aside and replaced by an empty one. Throws when it is unusable in another way.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    std::map<std::string, Bytes> readAll(const std::string& group);
    std::optional<Bytes> read(const std::string& group, const std::string& name);

    /// Applies all of the changes or, throwing, none of them.
    void write(const std::string& group, const Changes& changes);
    void removeAll(const std::string& group);

    /// Moves an entry that cannot be understood out of its group, into a table that nothing reads or overwrites.
    void setEntryAside(const std::string& group, const std::string& name);

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    Database();

    static Connection connect(const std::string& path);
    void openOrReplace(const std::filesystem::path& file);
    void open(const std::filesystem::path& file);
    /// Runs `work` as one transaction.
    void change(const std::function<void(sqlite3*)>& work);
    /// For use in a handler of a failure, which it rethrows when nobody would be told.
    void goOnInMemory(const std::exception& failure);
    void catchUp();
    sqlite3* newest() const { return _inMemory ? _inMemory.get() : _connection.get(); }

    Connection _connection{nullptr, nullptr};
    /// The whole database, while the file lags behind it.
    Connection _inMemory{nullptr, nullptr};
};

} // namespace platform
