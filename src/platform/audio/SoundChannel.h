#pragma once

#include "platform/audio/Pcm.h"
#include "platform/core/Object.h"

#include <atomic>
#include <memory>

namespace platform {

struct SoundTransform {
    double volume = 1;
    /// From -1 (left only) to 1 (right only).
    double pan = 0;
};

/// One playing of a sound. It goes on playing when nobody holds it.
class SoundChannel : public Object {
public:
    /// `source` gives the sound from `startFrame` on. The channel sounds once the mixer has it.
    explicit SoundChannel(std::unique_ptr<pcm::Source> source, std::int64_t startFrame = 0);

    /// The milliseconds into the sound that are being heard; repeats of a loop count on. It never goes back. From the
    /// moment of a pause or stop it stands at the first frame that will not be heard, which is where to go on from.
    double position() const;
    /// Whether the last frame has been heard.
    bool hasEnded() const;
    /// Whether it ended early, because the rest could not be read.
    bool hasFailed() const { return _hasFailed && hasEnded(); }

    void pause() { _state |= PAUSED; }
    void resume() { _state &= ~PAUSED; }
    void stop() { _state |= STOPPED; }
    bool isStopped() const { return (_state & STOPPED) != 0; }

    SoundTransform soundTransform() const { return {_volume, _pan}; }
    void setSoundTransform(SoundTransform transform);

    /// Set it before the mixer has the channel.
    bool ignoresGlobalVolume = false;

private:
    friend class Mixer;

    static constexpr std::uint64_t PAUSED = 1ULL << 63;
    static constexpr std::uint64_t STOPPED = 1ULL << 62;
    static constexpr std::uint64_t HALTED = PAUSED | STOPPED;

    /// For the audio thread: adds the next frames to `output`, which begins at `outputFrame` of all that the mixer has
    /// made. `scratch` is as large as `output`. False when the channel is over.
    bool mixInto(std::span<float> output, std::span<float> scratch, std::int64_t outputFrame, double globalVolume);
    double framesHeard() const;

    std::unique_ptr<pcm::Source> _source;
    std::int64_t _startFrame;
    std::atomic<double> _volume = 1;
    std::atomic<double> _pan = 0;
    /// The frames mixed so far, and the two flags. In one word, so that no frame is mixed after a halt has counted
    /// them.
    std::atomic<std::uint64_t> _state = 0;
    /// The latest run of frames mixed without a gap: its first frame, and by how much the output's count is ahead.
    std::atomic<std::int64_t> _runStart = 0;
    std::atomic<std::int64_t> _runShift = 0;
    std::atomic<bool> _isExhausted = false;
    std::atomic<bool> _hasFailed = false;
    mutable double _framesHeard = 0;
};

} // namespace platform
