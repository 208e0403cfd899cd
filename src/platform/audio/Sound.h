#pragma once

#include "platform/audio/AudioData.h"
#include "platform/audio/SoundChannel.h"

#include <optional>

namespace platform {

class AudioDecoder;

/// A sound that can be played any number of times, also at once. A short one is decoded whole when it is made; a long
/// one is streamed each time.
class Sound : public Object {
public:
    /// An `IOError` when the data is no sound.
    explicit Sound(AudioData data);
    ~Sound() override;

    /// A bundled sound, such as "sounds/click.mp3".
    static Ref<Sound> fromAsset(std::string_view relativePath);

    /// In milliseconds.
    double length() const { return _length; }

    /// Plays from `startTime` milliseconds to the end, `loops` times (0 is once too). Null when the mixer can't.
    Ref<SoundChannel> play(double startTime = 0, int loops = 0, SoundTransform transform = {});

    /// Fills `samples` with PCM from `startFrame`, or from where the last call ended; gives the part that was filled.
    std::span<float> extract(std::span<float> samples, std::optional<std::int64_t> startFrame = {});

private:
    AudioData _data;
    double _length;
    /// All of a short sound.
    std::shared_ptr<const std::vector<float>> _samples;

    std::unique_ptr<AudioDecoder> _extractor;
    std::span<const float> _decodedAhead;
    std::int64_t _extractPosition = 0;
};

} // namespace platform
