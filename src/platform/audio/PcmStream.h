#pragma once

#include "platform/audio/AudioData.h"
#include "platform/audio/Pcm.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class AudioDecoder;

/// A sound that a thread of its own decodes a few seconds ahead of its one consumer.
class PcmStream : public pcm::Source {
public:
    static constexpr std::size_t CAPACITY_FRAMES = 1 << 17;

    /// Gives the sound from `startFrame` to its end, `passes` times without a gap. An `IOError` when it cannot be
    /// opened.
    explicit PcmStream(AudioData data, std::int64_t startFrame = 0, int passes = 1);
    ~PcmStream() override;

    std::size_t available() const override { return _written - _read; }
    void read(std::span<float> samples) override;
    bool isComplete() const override { return _hasEnded; }
    bool hasFailed() const override { return _hasFailed; }
    /// Waits for half the capacity at most.
    void waitFor(std::size_t frames, double timeout) override;

    /// Why it failed.
    std::string error() const { return hasFailed() ? _error : std::string(); }

private:
    void decode(const AudioData& data, std::int64_t startFrame, int passes);
    void write(std::span<const float> samples);
    void waitForRoom();

    std::unique_ptr<AudioDecoder> _decoder;
    std::vector<float> _ring;
    /// Frames since the start. Each has one writer, so the consumer needs no lock.
    std::atomic<std::size_t> _written = 0;
    std::atomic<std::size_t> _read = 0;
    std::atomic<bool> _hasEnded = false;
    std::atomic<bool> _hasFailed = false;
    std::atomic<bool> _isCancelled = false;
    std::string _error;

    /// Only for sleeping, and for waking a sleeper.
    std::mutex _mutex;
    std::condition_variable _roomMade;
    std::condition_variable _framesMade;
    std::size_t _framesAwaited = 0;
    std::thread _thread;
};

} // namespace platform
