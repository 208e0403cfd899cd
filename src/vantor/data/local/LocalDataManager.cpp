/*
 * Keeps values in memory by key and mirrors them to one of two stores: the encrypted one where it
 * is supported, otherwise a plain local store. A load tries memory, then storage, then the
 * caller's factory, whose object goes through the normal save. A save updates memory, registers
 * the class aliases found in the object tree, serializes it and writes the bytes. Reading,
 * writing, removing and setting aside choose the store by the same test, so they address the same
 * one.
 */
#include "vantor/data/local/LocalDataManager.h"

#include "platform/storage/EncryptedStore.h"
#include "platform/storage/LocalStore.h"
#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

LocalDataManager* LocalDataManager::CURRENT_MANAGER() {
    static LocalDataManager manager;
    return &manager;
}

LocalDataManager::LocalDataManager() : _localDataRecord(&LocalStore::open("LocalDataRecord")) {}

Value LocalDataManager::load(const std::string& key, const DataFactory& dataFactory) {
    if (!dataFactory) {
        throw Error("DataFactory is needed.");
    }
    if (const auto cached = _memory.find(key); cached != _memory.end()) {
        return cached->second;
    }

    Value data;
    try {
        data = read(key);
    } catch (const Error& error) {
        // Returning here keeps the factory from running, as its object would be saved over the
        // bytes that could not be read. The failure is not remembered, so the next load of the key
        // tries storage again.
        trace("[WARNING] Reading local data error: {}", error.what());
        return {};
    }
    if (!data.isNull()) {
        return _memory[key] = data;
    }

    data = dataFactory();
    if (!data.isNull()) {
        save(key, data);
    }
    return data;
}

void LocalDataManager::save(const std::string& key, const Value& data) {
    if (data.isNull()) {
        remove(key);
        return;
    }
    // Memory changes before anything is serialized or written, so it holds the new value even if a
    // later step throws.
    _memory[key] = data;

    checkClassAliasLoop(data);
    bool holdsSecret = false;
    // The flag latches: once one visited object is secret, the whole value counts as secret.
    // Without an encrypted store such a value is then kept in memory only and is gone after a
    // restart.
    Bytes bytes = serialize(data, [&](const Serializable& object) {
        const auto* localData = as<const ILocalData>(&object);
        holdsSecret = holdsSecret || (localData && localData->isSecret());
    });

    if (hasEncryptedLocalStore()) {
        EncryptedStore::setItem(key, bytes);
        trace("[Vantor] Write local data: {} bytes.", bytes.size());
    } else if (!holdsSecret) {
        writePlain(key, std::move(bytes));
    }
}

void LocalDataManager::saveLocalData(ILocalData* data) {
    if (data->hasSavedRevision()) {
        return;
    }
    // Marked first, so that the stored copy counts as saved when it is read back.
    data->setRevisionSaved();
    try {
        save(data->key(), data);
    } catch (...) {
        // Takes the mark back, so that the next call does not return early but tries to save
        // again.
        data->setRevisionUnsaved();
        throw;
    }
}

void LocalDataManager::setAside(const std::string& key) {
    trace("[WARNING] The local data \"{}\" was set aside.", key);
    // Without this, the next load would still return the object in memory and not start afresh.
    _memory.erase(key);
    if (hasEncryptedLocalStore()) {
        EncryptedStore::setItemAside(key);
    } else {
        _localDataRecord->setAside(key);
    }
}

bool LocalDataManager::hasEncryptedLocalStore() const {
    return EncryptedStore::isSupported();
}

Value LocalDataManager::read(const std::string& key) {
    if (!hasEncryptedLocalStore()) {
        return readPlain(key);
    }
    const auto bytes = EncryptedStore::getItem(key);
    if (!bytes) {
        return {};
    }
    Value data = deserialize(*bytes);
    trace("[Vantor] Read local data: {} bytes.", bytes->size());
    return data;
}

Value LocalDataManager::readPlain(const std::string& key) {
    if (!_localDataRecord->has(key)) {
        return {};
    }
    const Value entry = _localDataRecord->get(key);
    // An entry that exists but is empty or decodes to null counts as an error, not as missing. A
    // null result would make `load` call the factory and save over the entry.
    Value data = entry.bytes().empty() ? Value() : deserialize(entry.bytes());
    if (data.isNull()) {
        throw IOError("Cannot read local data.");
    }
    return data;
}

void LocalDataManager::writePlain(const std::string& key, Bytes bytes) {
    _localDataRecord->set(key, std::move(bytes));
    _localDataRecord->flush();
}

void LocalDataManager::remove(const std::string& key) {
    trace("[Vantor] <<< ALERT: CLEAR LOCAL DATA >>>");
    _memory.erase(key);
    if (hasEncryptedLocalStore()) {
        EncryptedStore::removeItem(key);
    } else {
        _localDataRecord->remove(key);
        _localDataRecord->flush();
    }
}

void LocalDataManager::checkClassAliasLoop(const Value& data, int depth) {
    // The depth grows by one for each level: an object at the top is checked at 0, the value that
    // holds its members at 1, and a child inside that map at 2.
    checkNesting(depth);
    if (data.isArray()) {
        for (const Value& element : data.array()) {
            checkClassAliasLoop(element, depth + 1);
        }
    } else if (data.isMap()) {
        for (const auto& [name, member] : data.map()) {
            checkClassAliasLoop(member, depth + 1);
        }
    } else if (const auto* object = data.object<Serializable>()) {
        checkClassAlias(*object);
        // A group's children, and theirs.
        checkClassAliasLoop(object->members(), depth + 1);
    }
}

void LocalDataManager::checkClassAlias(const Serializable& object) {
    const ClassAlias alias = object.classAlias();
    if (!isClassAliasRegistered(alias.name)) {
        registerClassAlias(alias);
        trace("[WARNING] Need code to register class atlas in the BaseWorld: {} with aliasName: {}",
              classNameOf(object), alias.name);
    }
}

} // namespace vantor
