/*
 * Keeps each store's values in memory and writes changed ones to the database in batches. Entries
 * are loaded at first use; set() and remove() change the map and note the name, and flush() turns
 * the noted names into one write. The flush also runs on the EXITING event.
 */
#include "platform/storage/LocalStore.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Database.h"
#include "platform/storage/Serialization.h"

#include <memory>

namespace platform {

LocalStore& LocalStore::open(const std::string& name) {
    if (name.empty()) {
        throw ArgumentError("A store needs a name.");
    }
    static std::map<std::string, std::unique_ptr<LocalStore>> stores;
    // A new name gives an empty slot, filled below. Since the map holds pointers, returned
    // references stay valid as more stores are added.
    auto& store = stores[name];
    if (!store) {
        store.reset(new LocalStore(name));
    }
    return *store;
}

// The prefix keeps every store apart from the encrypted one.
LocalStore::LocalStore(const std::string& name) : _group("store:" + name) {
    Runtime::current().addEventListener(Runtime::EXITING, this, &LocalStore::flush);
}

Value LocalStore::get(const std::string& name) {
    const auto entry = entries().find(name);
    return entry == entries().end() ? Value() : entry->second;
}

void LocalStore::set(const std::string& name, Value value) {
    // Refused now, it cannot make every later flush of the store fail.
    serialize(value);
    entries().insert_or_assign(name, std::move(value));
    _unflushedNames.insert(name);
}

void LocalStore::remove(const std::string& name) {
    // A name that was not there needs no deletion in storage.
    if (entries().erase(name) > 0) {
        _unflushedNames.insert(name);
    }
}

void LocalStore::setAside(const std::string& name) {
    // Storage must hold the latest value before the row is moved. The erase at the end needs no
    // note of the name, as its row is gone by then.
    flush();
    Database::current().setEntryAside(_group, name);
    entries().erase(name);
}

void LocalStore::flush() {
    if (_unflushedNames.empty()) {
        return;
    }
    Database::Changes changes;
    for (const std::string& name : _unflushedNames) {
        // A noted name that is no longer in the map was removed, and nullopt deletes its row.
        changes[name] = has(name) ? std::optional(serialize(get(name))) : std::nullopt;
    }
    Database::current().write(_group, changes);
    // Reached only when the write succeeded; after a failure the names stay noted for the next
    // flush.
    _unflushedNames.clear();
}

void LocalStore::clear() {
    Database::current().removeAll(_group);
    // An empty map, not an unset one, so that storage is not read again.
    _entries.emplace();
    _unflushedNames.clear();
}

size_t LocalStore::size() {
    size_t total = 0;
    for (const auto& [name, value] : entries()) {
        // Counts the serialized form: the name "ab" with the value true takes 2 + 2 = 4 bytes, a
        // version byte and a tag byte being the last two.
        total += name.size() + serialize(value).size();
    }
    return total;
}

Value::Map& LocalStore::entries() {
    if (!_entries) {
        // If reading throws, _entries stays unset and the next access tries again.
        _entries = readEntries();
    }
    return *_entries;
}

Value::Map LocalStore::readEntries() {
    Value::Map entries;
    // readAll() returns a finished copy, so setting entries aside during the loop does not disturb
    // it.
    for (const auto& [name, bytes] : Database::current().readAll(_group)) {
        try {
            entries.emplace(name, deserialize(bytes));
        } catch (const Error& error) {
            trace("[WARNING] The entry \"{}\" of {} was set aside: {}", name, _group, error.what());
            Database::current().setEntryAside(_group, name);
        }
    }
    return entries;
}

} // namespace platform
