#pragma once

#include "platform/audio/AudioData.h"

#include <optional>

namespace platform {

/// The header of one frame of an MP3.
struct MpegHeader {
    /// The first frame that others follow as they should; nothing when the data is no MP3.
    static std::optional<MpegHeader> findFirst(const AudioData& data);

    /// The seconds from this frame to the end of the data; nothing unless the bit rate proves to be constant.
    std::optional<double> constantRateDuration(const AudioData& data) const;

    std::int64_t offset = 0;
    int channels = 0;
    int sampleRate = 0;
    /// In bits a second.
    int bitRate = 0;
    int samplesPerFrame = 0;
    int frameBytes = 0;
};

} // namespace platform
