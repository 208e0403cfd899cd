#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <set>
#include <string>

namespace platform {

/// Named values that outlast the run. Changes reach storage with the next flush, or when the app closes.
///
/// Storage is first read when an entry is asked for; any operation throws when the database cannot be used. An entry
/// that cannot be understood is set aside and counts as missing.
class LocalStore : public virtual Object {
public:
    /// The same name gives the same store, for the rest of the run. Any name but the empty one will do.
    static LocalStore& open(const std::string& name);

    const Value::Map& data() { return entries(); }
    bool has(const std::string& name) { return entries().contains(name); }
    /// Null when there is no such entry.
    Value get(const std::string& name);
    /// Throws, changing nothing, for a value that cannot be stored.
    void set(const std::string& name, Value value);
    void remove(const std::string& name);
    /// Frees the name at once, but keeps what was stored under it in the database.
    void setAside(const std::string& name);

    void flush();
    /// Empties the store, in storage too.
    void clear();
    /// The bytes that the entries take up; 0 for an empty store.
    size_t size();

private:
    explicit LocalStore(const std::string& name);

    Value::Map& entries();
    Value::Map readEntries();

    std::string _group;
    std::optional<Value::Map> _entries;
    std::set<std::string> _unflushedNames;
};

} // namespace platform
