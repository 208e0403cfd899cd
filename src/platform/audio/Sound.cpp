/*
 * Plays a sound either from memory or from a stream. One of at most four seconds is decoded once,
 * and its playings share that vector through a MemorySource each; a longer one gets a new
 * PcmStream for each play. Either source goes into a SoundChannel, which is handed to the mixer.
 * Apart from playback, extract keeps its own decoder and position, so successive calls read on
 * without seeking.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PcmStream.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double LONGEST_UNSTREAMED_MILLISECONDS = 4000;

/// Reads decoded samples round and round.
class MemorySource : public pcm::Source {
public:
    // The pass begins at `startFrame`, and so do its repeats. A sound of 1000 frames played from
    // 400 in 3 passes gives 3 times 600, or 1800 frames. A start beyond the end leaves an empty
    // pass.
    MemorySource(std::shared_ptr<const std::vector<float>> samples, std::size_t startFrame, int passes)
        : _samples(std::move(samples)),
          _pass(std::span(*_samples).subspan(std::min(startFrame * pcm::CHANNELS, _samples->size()))),
          _total(_pass.size() * passes) {}

    std::size_t available() const override { return (_total - _done) / pcm::CHANNELS; }

    // The caller must ask for no more than available(): the loop does not stop at _total, and an
    // empty pass has no size to divide by.
    void read(std::span<float> samples) override {
        while (!samples.empty()) {
            const auto rest = _pass.subspan(_done % _pass.size());
            const std::size_t count = std::min(rest.size(), samples.size());
            std::copy_n(rest.data(), count, samples.data());
            samples = samples.subspan(count);
            _done += count;
        }
    }

private:
    std::shared_ptr<const std::vector<float>> _samples;
    // Looks into *_samples, so it must be declared, and thus initialised, after it.
    std::span<const float> _pass;
    std::size_t _total;
    std::size_t _done = 0;
};

// An empty block from the decoder marks the end.
std::vector<float> decodeWhole(const AudioData& data) {
    std::vector<float> samples;
    AudioDecoder decoder(data);
    for (auto block = decoder.next(); !block.empty(); block = decoder.next()) {
        samples.insert(samples.end(), block.begin(), block.end());
    }
    return samples;
}

} // namespace

Sound::Sound(AudioData data) : _data(std::move(data)), _length(AudioFile(_data).duration() * 1000) {
    if (_length <= LONGEST_UNSTREAMED_MILLISECONDS) {
        _samples = std::make_shared<const std::vector<float>>(decodeWhole(_data));
        // The frames really decoded replace the duration that AudioFile gave, so play clamps the
        // start to samples that exist.
        _length = static_cast<double>(_samples->size()) / pcm::CHANNELS * 1000 / pcm::SAMPLE_RATE;
    }
}

Sound::~Sound() = default;

Ref<Sound> Sound::fromAsset(std::string_view relativePath) {
    try {
        return make<Sound>(AudioData(assetPath(relativePath)));
    } catch (const IOError& error) {
        throw IOError("Cannot load " + std::string(relativePath) + ": " + error.what());
    }
}

Ref<SoundChannel> Sound::play(double startTime, int loops, SoundTransform transform) {
    const std::int64_t startFrame =
        std::llround(std::clamp(orElse(startTime, 0), 0.0, _length) * pcm::SAMPLE_RATE / 1000);
    // Zero, one and negative counts all play once.
    const int passes = std::max(loops, 1);
    std::unique_ptr<pcm::Source> source;
    if (_samples) {
        source = std::make_unique<MemorySource>(_samples, startFrame, passes);
    } else {
        source = std::make_unique<PcmStream>(_data, startFrame, passes);
    }
    const auto channel = make<SoundChannel>(std::move(source), startFrame);
    // Set before the mixer gets the channel, so that its first block already has the right volume.
    channel->setSoundTransform(transform);
    return Mixer::current().play(channel) ? channel : nullptr;
}

std::span<float> Sound::extract(std::span<float> samples, std::optional<std::int64_t> startFrame) {
    // Without `startFrame` the comparison is of the position with itself, so a new decoder is made
    // only at the first call or for a jump.
    if (!_extractor || startFrame.value_or(_extractPosition) != _extractPosition) {
        _extractPosition = startFrame.value_or(0);
        // What was left over belongs to the old position.
        _decodedAhead = {};
        _extractor = std::make_unique<AudioDecoder>(_data, _extractPosition);
    }
    std::size_t filled = 0;
    while (filled < samples.size()) {
        if (_decodedAhead.empty()) {
            _decodedAhead = _extractor->next();
        }
        if (_decodedAhead.empty()) {
            break;
        }
        const std::size_t count = std::min(_decodedAhead.size(), samples.size() - filled);
        std::copy_n(_decodedAhead.data(), count, samples.data() + filled);
        // The rest of the block waits for the next call. If 2000 of 2304 samples fit, 304 stay,
        // and the position moves on by 1000 frames.
        _decodedAhead = _decodedAhead.subspan(count);
        filled += count;
    }
    _extractPosition += static_cast<std::int64_t>(filled / pcm::CHANNELS);
    return samples.first(filled);
}

} // namespace platform
