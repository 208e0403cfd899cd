#pragma once

#include <cstdint>

namespace platform {

/// The states of the audio extension's PCM reader.
enum ExtractStatus : std::uint32_t {
    EXTRACT_UNKNOWN_STATUS = 0,
    EXTRACT_READING_STATUS = 1,
    /// All of the song has been handed out.
    EXTRACT_COMPLETE_STATUS = 2,
    EXTRACT_FAIL_STATUS = 3,
    EXTRACT_CANCEL_STATUS = 4,
};

/// The codes of the audio extension's status events.
struct LoadStatus {
    static constexpr const char* LOAD_SOUND_LIST_SUCCEEDED = "LOAD_SOUND_LIST_SUCCEEDED";
    static constexpr const char* LOAD_SOUND_LIST_FAILED = "LOAD_SOUND_LIST_FAILED";
    static constexpr const char* LOAD_PCM_WITHOUT_TARGET = "LOAD_PCM_DATA_NO_TARGET";
    static constexpr const char* LOAD_PCM_UNSUPPORTED_FILE = "LOAD_PCM_UNSUPPORTED_FILE";
    static constexpr const char* LOAD_PCM_DATA_COMPLETED = "LOAD_PCM_DATA_COMPLETED";
    static constexpr const char* LOAD_PCM_DATA_FAILED = "LOAD_PCM_DATA_FAILED";
};

} // namespace platform
