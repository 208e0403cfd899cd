#pragma once

#include <cstddef>
#include <span>

/// All sound in the program is 44,100 frames a second, each frame a left and a right float.
namespace platform::pcm {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr std::size_t CHANNELS = 2;
inline constexpr std::size_t FRAME_BYTES = CHANNELS * sizeof(float);

/// Frames on their way to one consumer.
class Source {
public:
    virtual ~Source() = default;

    /// How many frames `read` can give at once.
    virtual std::size_t available() const = 0;
    /// Fills `samples` from what is available. It never waits or allocates.
    virtual void read(std::span<float> samples) = 0;
    /// Whether all that is left is available.
    virtual bool isComplete() const { return true; }
    /// Whether the last frame has been read.
    bool isExhausted() const { return isComplete() && available() == 0; }
    /// Whether the frames ended early, because of an error.
    virtual bool hasFailed() const { return false; }
    /// Waits until so many frames are available, there are no more, or `timeout` seconds have passed.
    virtual void waitFor(std::size_t /*frames*/, double /*timeout*/) {}
};

} // namespace platform::pcm
