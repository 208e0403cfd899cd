/*
 * Mixes one source into the output and works out how much of it has been heard. On the audio
 * thread, mixInto counts the frames in _state, beside the halt flags, and notes how that count
 * lines up with the mixer's output. framesHeard uses this to turn the mixer's heard position into
 * the channel's own, on which position and hasEnded rest.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace platform {

SoundChannel::SoundChannel(std::unique_ptr<pcm::Source> source, std::int64_t startFrame)
    : _source(std::move(source)), _startFrame(startFrame) {}

void SoundChannel::setSoundTransform(SoundTransform transform) {
    _volume = std::max(orElse(transform.volume, 0), 0.0);
    _pan = std::clamp(orElse(transform.pan, 0), -1.0, 1.0);
}

double SoundChannel::framesHeard() const {
    const std::uint64_t state = _state;
    const auto mixed = static_cast<double>(state & ~HALTED);
    double heard = mixed;
    if ((state & HALTED) == 0) {
        // A run that began at frame 1000 when the output stood at 51000 has a shift of 50000. With
        // 51200 output frames heard, this channel is at 1200; with 50500 it still stands at 1000.
        const double inRun = Mixer::current().framesHeard() - static_cast<double>(_runShift);
        heard = std::min(std::max(inRun, static_cast<double>(_runStart)), mixed);
    }
    return _framesHeard = std::max(_framesHeard, heard);
}

double SoundChannel::position() const {
    return (static_cast<double>(_startFrame) + framesHeard()) * 1000 / pcm::SAMPLE_RATE;
}

bool SoundChannel::hasEnded() const {
    return _isExhausted && framesHeard() >= static_cast<double>(_state & ~HALTED);
}

bool SoundChannel::mixInto(std::span<float> output, std::span<float> scratch, std::int64_t outputFrame,
                           double globalVolume) {
    std::uint64_t state = _state;
    if ((state & HALTED) != 0) {
        // A paused channel stays with the mixer, a stopped one is over.
        return (state & STOPPED) == 0;
    }
    const auto mixed = static_cast<std::int64_t>(state);
    // The difference changes when the output went on without this channel, as after a pause or a
    // starved block; a new run begins then.
    if (outputFrame - mixed != _runShift) {
        _runStart = mixed;
        _runShift = outputFrame - mixed;
    }
    // A decoder that has only just begun gets a block's grace; part of a block would be heard as a stutter.
    const std::size_t wanted = output.size() / pcm::CHANNELS;
    if (!_source->isComplete() && _source->available() < wanted) {
        return true;
    }
    const std::size_t frames = std::min(wanted, _source->available());
    // Fails if a pause or stop came since _state was loaded. Nothing has been read from the source
    // yet, so no frame is lost.
    if (!_state.compare_exchange_strong(state, state + frames)) {
        return true;
    }
    _source->read(scratch.first(frames * pcm::CHANNELS));

    const double volume = _volume * (ignoresGlobalVolume ? 1 : globalVolume);
    // Pan only weakens the far side: at 0.5 the left gets half the volume and the right all of it.
    const auto left = static_cast<float>(volume * std::min(1 - _pan, 1.0));
    const auto right = static_cast<float>(volume * std::min(1 + _pan, 1.0));
    const float* from = scratch.data();
    float* to = output.data();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        *to++ += *from++ * left;
        *to++ += *from++ * right;
    }

    if (_source->isExhausted()) {
        // Set before _isExhausted, so whoever sees the end also finds out whether it was a
        // failure.
        _hasFailed = _source->hasFailed();
        _isExhausted = true;
    }
    return !_isExhausted;
}

} // namespace platform
