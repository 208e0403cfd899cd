#pragma once

#include "vantor/data/local/ILocalData.h"

#include <optional>

namespace platform {
class LocalStore;
}

namespace vantor {

/// Keeps typed objects on the device under text keys, encrypted where the platform can.
///
/// What is loaded or saved stays in memory, so every caller works on the same object and saves it after a change.
/// The classes must be registered (`registerClassAlias`) before they are first loaded.
class LocalDataManager {
public:
    using DataFactory = std::function<Value()>;

    static LocalDataManager* CURRENT_MANAGER();

    LocalDataManager();
    virtual ~LocalDataManager() = default;

    /// With nothing stored, the factory's object is saved and returned. Stored bytes that cannot be read give null and
    /// stay as they are: see `setAside`.
    Value load(const std::string& key, const DataFactory& dataFactory);

    /// Writes at once. Null removes the key.
    void save(const std::string& key, const Value& data);
    /// Saves `data` under its own key, if it has changed.
    void saveLocalData(ILocalData* data);

    void clear(const std::string& key) { save(key, {}); }
    void clearLocalData(ILocalData* data) { clear(data->key()); }
    /// Like `clear`, but the stored bytes are kept where nothing overwrites them: the way to start afresh after a load
    /// has failed.
    void setAside(const std::string& key);

protected:
    virtual bool hasEncryptedLocalStore() const;

private:
    Value read(const std::string& key);
    Value readPlain(const std::string& key);
    void writePlain(const std::string& key, Bytes bytes);
    void remove(const std::string& key);
    /// Registers the class of every object in `data`, nested ones included, that is not registered yet.
    static void checkClassAliasLoop(const Value& data, int depth = 0);
    static void checkClassAlias(const Serializable& object);

    LocalStore* _localDataRecord;
    Value::Map _memory;
};

} // namespace vantor
