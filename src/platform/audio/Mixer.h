#pragma once

#include "platform/audio/SoundChannel.h"

#include <array>

namespace platform {

/// Where the mixed sound goes. From its making to its end it calls `Mixer::mix` for each block that it needs.
class AudioOutput {
public:
    static constexpr std::size_t BLOCK_FRAMES = 512;

    virtual ~AudioOutput() = default;
};

/// Adds up the playing channels for the output, and knows which of its frames is being heard.
class Mixer : public Object {
public:
    static Mixer& current();

    /// Without an output nothing plays. Whatever played on the previous one stops.
    void setOutput(std::unique_ptr<AudioOutput> output);
    /// False when there is no output, or too much is playing.
    bool play(SoundChannel* channel);
    /// The channels that have been neither stopped nor played out.
    std::size_t channelCount() const;

    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }

    /// How many of the frames mixed so far have been heard by now.
    double framesHeard() const;

    /// For the output, on any thread: fills `samples`, whose first frame will be heard at `heardAt` on the runtime's
    /// clock or, since callbacks come late, a little before. It never waits, allocates or decodes.
    void mix(std::span<float> samples, double heardAt);
    /// For an output that need not keep up with real time: lets the decoders get a block ahead.
    void waitForDecoders();

private:
    static constexpr std::size_t MAX_CHANNELS = 64;

    Mixer();
    void observeTime(double heardAt);
    void mixBlock(std::span<float> block);
    void releaseFinished();

    std::unique_ptr<AudioOutput> _output;
    /// The game thread fills a slot and owns its channel; the audio thread empties the slot when it is done with it.
    std::array<std::atomic<SoundChannel*>, MAX_CHANNELS> _slots{};
    std::array<Ref<SoundChannel>, MAX_CHANNELS> _owned;
    std::atomic<double> _volume = 1;
    /// When the output's first frame was heard, had it run without a hitch since.
    std::atomic<double> _origin = 0;

    // The audio thread's own.
    std::array<float, AudioOutput::BLOCK_FRAMES * pcm::CHANNELS> _scratch{};
    std::int64_t _framesMixed = 0;
    double _periodStart;
    double _originThisPeriod;
    double _originLastPeriod;
};

} // namespace platform
