/*
 * Turns decoded frames of changing formats into interleaved stereo floats at the program's rate,
 * through libswresample. For each frame, convert compares the format with that of the frame before
 * and has configure build a new context when they differ. The converted samples land in one buffer
 * that later calls reuse.
 */
#include "platform/audio/Resampler.h"

#include "platform/audio/Pcm.h"
#include "platform/core/Error.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <utility>

namespace platform {
namespace {

/// Mono goes to both sides at full strength; channels without known places take turns on the left and the right.
std::vector<double> plainMixMatrix(int channels) {
    std::vector<double> matrix(pcm::CHANNELS * channels, 1);
    // The first `channels` weights make the left side, the rest the right. Four channels give 0.5,
    // 0, 0.5, 0 and then 0, 0.5, 0, 0.5; mono skips the loop and keeps its ones.
    for (int channel = 0; channels > 1 && channel < channels; ++channel) {
        matrix[channel] = channel % 2 == 0 ? 2.0 / channels : 0;
        matrix[channels + channel] = 2.0 / channels - matrix[channel];
    }
    return matrix;
}

} // namespace

void Resampler::Release::operator()(SwrContext* context) const {
    swr_free(&context);
}

void Resampler::configure(const AVFrame& frame) {
    const int channels = frame.ch_layout.nb_channels;
    AVChannelLayout input = frame.ch_layout;
    // Only a native layout says by its mask where each channel belongs, so others get the default
    // for their count. Some counts have no default and stay without places, which is why the order
    // is tested again below.
    if (input.order != AV_CHANNEL_ORDER_NATIVE) {
        input = {};
        av_channel_layout_default(&input, channels);
    }
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, pcm::CHANNELS);

    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, pcm::SAMPLE_RATE, &input,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    // Owned before the checks, so that a throw does not leak it.
    _context.reset(context);
    if (context != nullptr && (channels == 1 || input.order != AV_CHANNEL_ORDER_NATIVE)) {
        // The matrix has to be set before swr_init, which would otherwise build its own.
        swr_set_matrix(context, plainMixMatrix(channels).data(), channels);
    }
    if (context == nullptr || swr_init(context) < 0) {
        throw IOError("The sound's format cannot be converted");
    }
}

std::span<const float> Resampler::convert(const AVFrame* frame) {
    if (frame != nullptr) {
        const std::array input{frame->format, frame->sample_rate, frame->ch_layout.nb_channels};
        // Stores the new format and compares the old one in a single step. The zeros it starts
        // with match no real frame, so the first one configures.
        if (std::exchange(_input, input) != input) {
            configure(*frame);
        }
    }
    if (!_context) {
        return {};
    }
    const int given = frame ? frame->nb_samples : 0;
    // An upper bound, since the converter may also hold samples from earlier calls. At least 1
    // keeps an error code from becoming a size.
    const int room = std::max(swr_get_out_samples(_context.get(), given), 1);
    _samples.resize(std::max(_samples.size(), room * pcm::CHANNELS));
    auto* output = reinterpret_cast<std::uint8_t*>(_samples.data());
    auto** planes = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    const int frames = swr_convert(_context.get(), &output, room, planes, given);
    // A failed conversion returns a negative count and so gives an empty span.
    return std::span(_samples).first(std::max(frames, 0) * pcm::CHANNELS);
}

} // namespace platform
