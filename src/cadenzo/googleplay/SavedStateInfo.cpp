/*
 * Builds LoadInfo and ConflictInfo from the extension's key-value answers, field by field in
 * whatever order they come. A field that is absent keeps its default, such as a stateKey of -1.
 */
#include "cadenzo/googleplay/SavedStateInfo.h"

#include "platform/storage/Serialization.h"

namespace cadenzo {

LoadInfo LoadInfo::getLoadInfo(const Value& info) {
    LoadInfo result;
    for (const auto& [key, value] : info.map()) {
        if (key == "mStateKey") {
            result.stateKey = value.toInt();
        } else if (key == "mData") {
            // Empty bytes mean that nothing is saved, so they give null without reaching
            // deserialize.
            result.data = value.bytes().empty() ? Value() : deserialize(value.bytes());
        } else {
            throw IOError("Unknown field of a saved state: " + key);
        }
    }
    return result;
}

ConflictInfo ConflictInfo::getConflictInfo(const Value& data) {
    ConflictInfo result;
    for (const auto& [key, value] : data.map()) {
        if (key == "mStateKey") {
            result.stateKey = value.toInt();
        } else if (key == "mVer") {
            result.ver = value.toText();
        } else if (key == "mLocalData") {
            // Has no such exception for empty bytes: a conflict needs both copies.
            result.localData = deserialize(value.bytes());
        } else if (key == "mServerData") {
            result.serverData = deserialize(value.bytes());
        } else {
            throw IOError("Unknown field of a conflict: " + key);
        }
    }
    return result;
}

} // namespace cadenzo
