/*
 * Pulls packets from the `AudioFile`, decodes them with FFmpeg and passes each frame through the
 * resampler, giving PCM from `_startFrame` on. The first `next` seeks; later ones go on from
 * there. `_position` counts the resampler's frames, so that those before the start can be cut off.
 */
#include "platform/audio/AudioDecoder.h"

#include "platform/audio/Pcm.h"
#include "platform/audio/Resampler.h"
#include "platform/core/Error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A frame draws on those before it, so decoding begins this many seconds before the first one that is wanted.
constexpr double RUN_UP = 0.5;

} // namespace

void AudioDecoder::Release::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void AudioDecoder::Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

AudioDecoder::AudioDecoder(AudioData data, std::int64_t startFrame)
    : _file(std::move(data)), _frame(av_frame_alloc()), _resampler(std::make_unique<Resampler>()),
      _startFrame(startFrame) {
    const AVStream& stream = _file.stream();
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    _codec.reset(avcodec_alloc_context3(decoder));
    // The decoder needs this to correct time stamps when it trims the encoder's delay.
    _codec->pkt_timebase = stream.time_base;
    if (decoder == nullptr || avcodec_parameters_to_context(_codec.get(), stream.codecpar) < 0 ||
        avcodec_open2(_codec.get(), decoder, nullptr) < 0) {
        throw IOError("The sound's encoding is not supported");
    }
}

AudioDecoder::~AudioDecoder() = default;

std::span<const float> AudioDecoder::next() {
    if (!std::exchange(_hasBegun, true)) {
        seekNearStart();
    }
    while (!_hasEnded) {
        _hasEnded = !decodeFrame();
        if (!_hasEnded && std::exchange(_hasSought, false)) {
            // After a seek only the time stamp tells where decoding resumed: 2 seconds make frame
            // 88,200.
            _position = std::llround(_file.secondsAt(_frame->best_effort_timestamp) * pcm::SAMPLE_RATE);
        }
        // At the end the resampler gets null, and what it still gives is handed out as well.
        const auto samples = _resampler->convert(_hasEnded ? nullptr : _frame.get());
        const auto frames = static_cast<std::int64_t>(samples.size() / pcm::CHANNELS);
        // With a start of 1000, a position of 600 and 576 frames, 400 are dropped and 176 given.
        // Past the start the difference is negative and becomes 0.
        const std::int64_t unwanted = std::clamp<std::int64_t>(_startFrame - _position, 0, frames);
        _position += frames;
        if (unwanted < frames) {
            return samples.subspan(unwanted * pcm::CHANNELS);
        }
    }
    if (_hasBadFrames && !_hasGoodFrames) {
        throw IOError("The sound is damaged");
    }
    return {};
}

void AudioDecoder::seekNearStart() {
    const double seconds = static_cast<double>(_startFrame) / pcm::SAMPLE_RATE - RUN_UP;
    // A start within the first second isn't worth a seek: frame 44,100 gives 0.5, so decoding
    // begins at the top and the excess is dropped. Frame 441,000 seeks to 9.5 seconds.
    if (seconds > RUN_UP) {
        // A seek that fails has run into the end, and there is nothing to give.
        _hasSought = _file.seek(seconds);
        _hasEnded = !_hasSought;
    }
}

bool AudioDecoder::decodeFrame() {
    while (true) {
        // Asks for a frame before sending more, because one packet may hold several.
        const int result = avcodec_receive_frame(_codec.get(), _frame.get());
        if (result >= 0) {
            _hasGoodFrames = true;
            return true;
        }
        if (_isDraining) {
            return false;
        }
        const AVPacket* packet = _file.nextPacket();
        // Sending null makes the decoder give up the frames it still holds; after that, the first
        // failure to receive is the end.
        _isDraining = packet == nullptr;
        // EAGAIN merely asks for more input. Other errors are noted, and the loop carries on with
        // the next packet.
        if (avcodec_send_packet(_codec.get(), packet) < 0 || result != AVERROR(EAGAIN)) {
            _hasBadFrames = true;
        }
    }
}

} // namespace platform
