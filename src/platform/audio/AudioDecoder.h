#pragma once

#include "platform/audio/AudioFile.h"

struct AVCodecContext;
struct AVFrame;

namespace platform {

class Resampler;

/// Turns a sound of any rate and channel count into the program's PCM, without the encoder's delay and padding.
class AudioDecoder {
public:
    /// An `IOError` when the data cannot be decoded at all. Finding `startFrame` is left to the first `next`.
    explicit AudioDecoder(AudioData data, std::int64_t startFrame = 0);
    ~AudioDecoder();

    /// The next few frames, valid until the next call; empty at the end. Bad frames are passed over; it is an `IOError`
    /// when there were only bad ones, or when the disk fails.
    std::span<const float> next();

private:
    struct Release {
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFrame* frame) const;
    };

    void seekNearStart();
    bool decodeFrame();

    AudioFile _file;
    std::unique_ptr<AVCodecContext, Release> _codec;
    std::unique_ptr<AVFrame, Release> _frame;
    std::unique_ptr<Resampler> _resampler;
    std::int64_t _startFrame;
    /// The number of the next frame that the resampler gives.
    std::int64_t _position = 0;
    bool _hasBegun = false;
    bool _hasSought = false;
    bool _hasGoodFrames = false;
    bool _hasBadFrames = false;
    bool _isDraining = false;
    bool _hasEnded = false;
};

} // namespace platform
