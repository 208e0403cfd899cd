#pragma once

#include "cadenzo/Prelude.h"

#include <optional>

namespace cadenzo {

/// A saved state as the games service holds it.
struct LoadInfo {
    /// Reads the extension's answer. Throws for a key that it does not know, and for damaged bytes.
    static LoadInfo getLoadInfo(const Value& info);

    int stateKey = -1;
    /// Null when nothing is saved under the key.
    Value data;
};

/// Two copies of a saved state that disagree.
struct ConflictInfo {
    /// Reads the extension's answer. Throws for a key that it does not know, and for missing or damaged bytes.
    static ConflictInfo getConflictInfo(const Value& data);

    int stateKey = -1;
    /// To be passed back to `resolveState`.
    std::string ver;
    Value localData;
    Value serverData;
};

class LoadInfoEvent : public Event {
public:
    static constexpr const char* LOADED_INFO = "LOADED_INFO";

    LoadInfoEvent(std::string_view type, std::optional<LoadInfo> loadInfo)
        : Event(type), loadInfo(std::move(loadInfo)) {}

    /// Nothing when it could not be read.
    std::optional<LoadInfo> loadInfo;
};

class ConflictInfoEvent : public Event {
public:
    static constexpr const char* RESOLVE_CONFLICT = "RESOLVE_CONFLICT";

    ConflictInfoEvent(std::string_view type, std::optional<ConflictInfo> conflictInfo)
        : Event(type), conflictInfo(std::move(conflictInfo)) {}

    /// Nothing when it could not be read.
    std::optional<ConflictInfo> conflictInfo;
};

} // namespace cadenzo
