#pragma once

#include "platform/core/Value.h"

#include <filesystem>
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

    /// The database in the data folder, opened at first use.
    static Database& current();

    /// A damaged file is set aside and replaced by an empty one. Throws when it is unusable in another way.
    explicit Database(const std::filesystem::path& file);

    std::map<std::string, Bytes> readAll(const std::string& group);
    std::optional<Bytes> read(const std::string& group, const std::string& name);

    /// Applies all of the changes or, throwing, none of them.
    void write(const std::string& group, const Changes& changes);
    void removeAll(const std::string& group);

    /// Moves an entry that cannot be understood out of its group, into a table that nothing reads or overwrites.
    void setEntryAside(const std::string& group, const std::string& name);

private:
    void open(const std::filesystem::path& file);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace platform
