/*
 * Adds the playing channels into the output's blocks and works out which frame is being heard.
 * `play` puts a channel in `_owned` and `_slots`; `mixBlock` clears the slot when the channel is
 * done, and `releaseFinished` then drops the reference. The audio thread thus never frees a
 * channel. `observeTime` turns the times of the callbacks into `_origin`, on which `framesHeard`
 * rests.
 */
#include "platform/audio/Mixer.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace platform {
namespace {

/// Seconds for which one punctual callback sets the time. Short enough to follow a device whose clock drifts.
constexpr double OBSERVATION_PERIOD = 0.5;
constexpr double DECODER_PATIENCE = 60;

} // namespace

Mixer& Mixer::current() {
    // Never deleted, so the end of the program can't destroy it under a running output.
    static auto* mixer = new Mixer();
    return *mixer;
}

// The first observation is infinitely far from the period's start and so opens a new one. An
// infinite origin loses against any real one.
Mixer::Mixer() : _periodStart(-Infinity), _originThisPeriod(Infinity), _originLastPeriod(Infinity) {
    Runtime::current().addEventListener(Runtime::POLL, this, &Mixer::releaseFinished);
}

void Mixer::setOutput(std::unique_ptr<AudioOutput> output) {
    if (_output) {
        // The output has to go first: once it has ended, no `mix` is running and the slots can be
        // emptied from here.
        _output.reset();
        for (auto& slot : _slots) {
            if (SoundChannel* channel = slot.exchange(nullptr)) {
                channel->stop();
            }
        }
        releaseFinished();
    }
    _output = std::move(output);
}

bool Mixer::play(SoundChannel* channel) {
    releaseFinished();
    // Searches `_owned`, not `_slots`: a slot may be empty while its channel still waits for
    // release.
    const auto free = std::ranges::find(_owned, nullptr, &Ref<SoundChannel>::get);
    if (!_output || free == _owned.end()) {
        return false;
    }
    *free = channel;
    // Comes after the reference is stored, because the audio thread may use the channel from this
    // moment on.
    _slots[free - _owned.begin()] = channel;
    return true;
}

std::size_t Mixer::channelCount() const {
    return std::ranges::count_if(_slots, [](const SoundChannel* channel) { return channel && !channel->isStopped(); });
}

void Mixer::releaseFinished() {
    for (std::size_t i = 0; i < MAX_CHANNELS; ++i) {
        // An empty slot is the sign that the audio thread has let go.
        if (_owned[i] && _slots[i] == nullptr) {
            _owned[i]->_source.reset();
            _owned[i].reset();
        }
    }
}

double Mixer::framesHeard() const {
    // With an origin of 10 and the clock at 12, 88,200 frames have been heard.
    return (Runtime::current().clock().seconds() - _origin) * pcm::SAMPLE_RATE;
}

void Mixer::observeTime(double heardAt) {
    // A callback can be late but never early, so the earliest origin that recent ones imply is the true one.
    const double sincePeriodStart = heardAt - _periodStart;
    if (sincePeriodStart > OBSERVATION_PERIOD) {
        const bool hasStalled = sincePeriodStart > 1.2 * OBSERVATION_PERIOD;
        // After a gap of more than 0.6 seconds the old origin is dropped. Sound that paused is
        // heard later than it implies, yet as the smaller value it would win.
        _originLastPeriod = hasStalled ? Infinity : _originThisPeriod;
        _originThisPeriod = Infinity;
        _periodStart = heardAt;
    }
    // After 44,100 frames, a callback for 11.02 implies 10.02 and a punctual one for 11.00 implies
    // 10.00, which is kept.
    _originThisPeriod = std::min(_originThisPeriod, heardAt - static_cast<double>(_framesMixed) / pcm::SAMPLE_RATE);
    _origin = std::min(_originThisPeriod, _originLastPeriod);
}

void Mixer::mix(std::span<float> samples, double heardAt) {
    observeTime(heardAt);
    while (!samples.empty()) {
        // `_scratch` holds 512 frames, so longer requests are cut up.
        const auto block = samples.first(std::min(samples.size(), _scratch.size()));
        mixBlock(block);
        samples = samples.subspan(block.size());
    }
}

void Mixer::mixBlock(std::span<float> block) {
    std::ranges::fill(block, 0.0F);
    for (auto& slot : _slots) {
        SoundChannel* channel = slot;
        if (channel != nullptr && !channel->mixInto(block, _scratch, _framesMixed, _volume)) {
            slot = nullptr;
        }
    }
    for (float *sample = block.data(), *end = sample + block.size(); sample != end; ++sample) {
        // Written as a negation to catch NaN, which fails every comparison. NaN becomes 0, and 1.7
        // becomes 1.
        if (!(*sample >= -1 && *sample <= 1)) {
            *sample = std::isnan(*sample) ? 0 : std::copysign(1.0F, *sample);
        }
    }
    // Moves on only after all channels are mixed, as each is told the number of the block's first
    // frame.
    _framesMixed += static_cast<std::int64_t>(block.size() / pcm::CHANNELS);
}

void Mixer::waitForDecoders() {
    for (const SoundChannel* channel : _slots) {
        if (channel != nullptr && !channel->isStopped()) {
            // One frame more than a block, so that the end of a sound is known in the block that holds it.
            channel->_source->waitFor(AudioOutput::BLOCK_FRAMES + 1, DECODER_PATIENCE);
        }
    }
}

} // namespace platform
