/*
 * Recognises MP3 data and works out its length without reading it all. `parse` reads a single
 * header, and `startsRun` hops from header to header by the frame lengths to see whether they
 * agree. `findFirst` asks for equal sample rates, `constantRateDuration` for equal bit rates at
 * places spread over the data.
 */
#include "platform/audio/MpegHeader.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

using Window = std::span<const std::uint8_t>;

constexpr int HEADER_BYTES = 4;
// For example 320 kilobits at 32,000 Hz: 144 * 320,000 / 32,000 = 1440, and one byte of padding.
constexpr int LONGEST_FRAME = 1441;
/// Other data looks like one header now and then, but not like three in a row.
constexpr int FRAMES_IN_PROOF = 3;
constexpr int PROOF_BYTES = FRAMES_IN_PROOF * LONGEST_FRAME;
constexpr int MOST_LEADING_JUNK = 256 * 1024;
constexpr int RATE_PROBES = 12;

constexpr std::array<int, 16> MPEG1_KILOBITS{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> MPEG2_KILOBITS{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<int, 4> MPEG1_SAMPLE_RATES{44100, 48000, 32000, 0};
/// By version: MPEG 2.5, reserved, MPEG 2, MPEG 1.
constexpr std::array<int, 4> SAMPLE_RATE_DIVISORS{4, 0, 2, 1};

std::optional<MpegHeader> parse(Window window, std::size_t at) {
    // Keeps the sync and layer bits of the second byte and ignores version and checksum: 0xFB &
    // 0xE6 is 0xE2.
    constexpr int SYNC_AND_LAYER = 0xE6;
    constexpr int LAYER_THREE = 0xE2;
    constexpr int MONO = 3;
    if (at + HEADER_BYTES > window.size() || window[at] != 0xFF || (window[at + 1] & SYNC_AND_LAYER) != LAYER_THREE) {
        return std::nullopt;
    }
    const int divisor = SAMPLE_RATE_DIVISORS[window[at + 1] >> 3 & 3];
    const int kilobits = (divisor == 1 ? MPEG1_KILOBITS : MPEG2_KILOBITS)[window[at + 2] >> 4];
    const int fullRate = MPEG1_SAMPLE_RATES[window[at + 2] >> 2 & 3];
    // Zeros in the tables mark values that are reserved or give no usable length.
    if (divisor == 0 || kilobits == 0 || fullRate == 0) {
        return std::nullopt;
    }
    MpegHeader header{.channels = window[at + 3] >> 6 == MONO ? 1 : 2,
                      .sampleRate = fullRate / divisor,
                      .bitRate = kilobits * 1000,
                      .samplesPerFrame = divisor == 1 ? 1152 : 576};
    // 128 kilobits at 44,100 Hz give 144 * 128,000 / 44,100 = 417 whole bytes, or 418 with
    // padding.
    header.frameBytes = header.samplesPerFrame / 8 * header.bitRate / header.sampleRate + (window[at + 2] >> 1 & 1);
    return header;
}

/// Whether enough frames that are `alike` follow each other from `at`.
template <class Alike>
bool startsRun(Window window, std::size_t at, Alike alike) {
    for (int frame = 0; frame < FRAMES_IN_PROOF; ++frame) {
        // Past the window `parse` gives nothing, so a run must have all its headers inside.
        const auto header = parse(window, at);
        if (!header || !alike(*header)) {
            return false;
        }
        at += header->frameBytes;
    }
    return true;
}

} // namespace

std::optional<MpegHeader> MpegHeader::findFirst(const AudioData& data) {
    // Twice the step, so that a run starting at the last place tried still fits into the window.
    std::array<std::uint8_t, 2 * PROOF_BYTES> buffer{};
    const std::int64_t start = data.skipTags();
    for (auto offset = start; offset < std::min(data.size(), start + MOST_LEADING_JUNK); offset += PROOF_BYTES) {
        const Window window = data.read(offset, buffer);
        for (int at = 0; at < PROOF_BYTES; ++at) {
            auto first = parse(window, at);
            // The bit rate may differ here, as it does between the frames of a variable-rate file.
            if (first && startsRun(window, at, [&](auto& next) { return next.sampleRate == first->sampleRate; })) {
                first->offset = offset + at;
                return first;
            }
        }
    }
    return std::nullopt;
}

std::optional<double> MpegHeader::constantRateDuration(const AudioData& data) const {
    // At a constant rate the place of every frame is known to a byte or two, so a few looks spare reading it all.
    constexpr int SLACK = 2;
    constexpr int FRAMES_KEPT_FOR_TAGS = 2 * FRAMES_IN_PROOF;
    // Keeps the fraction, 417.96 rather than 417, because padding evens out over many frames. With
    // `frameBytes` the error would grow with each frame.
    const double meanFrameBytes = samplesPerFrame / 8.0 * bitRate / sampleRate;
    const double frames = static_cast<double>(data.size() - offset) / meanFrameBytes;
    std::array<std::uint8_t, PROOF_BYTES> buffer{};
    for (int probe = 1; probe <= RATE_PROBES; ++probe) {
        // Of 1206 frames, six are set aside for the end and the first probe looks at frame 100,
        // about 41,796 bytes on. The last probe still has room for its run.
        const double frame = std::floor((frames - FRAMES_KEPT_FOR_TAGS) * probe / RATE_PROBES);
        const Window window = data.read(offset + std::llround(frame * meanFrameBytes) - SLACK, buffer);
        bool isThere = false;
        // The read began two bytes early, so places 0 to 4 cover two bytes to either side.
        for (int at = 0; at <= 2 * SLACK && !isThere; ++at) {
            isThere = startsRun(window, at, [this](auto& header) { return header.bitRate == bitRate; });
        }
        if (!isThere) {
            // One miss is enough to give up; `AudioFile::duration` then counts packets.
            return std::nullopt;
        }
    }
    // 1206 frames of 1152 samples at 44,100 Hz last about 31.5 seconds.
    return frames * samplesPerFrame / sampleRate;
}

} // namespace platform
