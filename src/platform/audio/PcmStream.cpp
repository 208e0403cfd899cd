/*
 * Decodes a sound on its own thread into a ring, from which the consumer takes frames without a
 * lock. `decode` gets samples from the decoder, and `write` copies them in and pauses while the
 * ring is full. `_written` and `_read` are running totals of frames; the decoding thread advances
 * the one, `read` the other, and their remainders give the places in the ring. The mutex serves
 * just the waiting and the end.
 */
#include "platform/audio/PcmStream.h"

#include "platform/audio/AudioDecoder.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {
namespace {

/// The audio callback wakes nobody, so a decoder that is ahead looks for room this often.
constexpr std::chrono::milliseconds ROOM_POLL_INTERVAL(100);

} // namespace

PcmStream::PcmStream(AudioData data, std::int64_t startFrame, int passes)
    : _decoder(std::make_unique<AudioDecoder>(data, startFrame)), _ring(CAPACITY_FRAMES * pcm::CHANNELS),
      _thread(&PcmStream::decode, this, std::move(data), startFrame, passes) {}

PcmStream::~PcmStream() {
    {
        // Under the lock, so the flag can't change between the decoding thread's check and its
        // wait. The thread uses the members, so it is joined before they go.
        const std::lock_guard lock(_mutex);
        _isCancelled = true;
    }
    _roomMade.notify_one();
    _thread.join();
}

// The caller must not ask for more than is available, as nothing checks it here.
void PcmStream::read(std::span<float> samples) {
    const std::size_t start = _read % CAPACITY_FRAMES * pcm::CHANNELS;
    // With 100 frames left before the ring's end, a request for 512 takes the other 412 from its
    // beginning.
    const std::size_t beforeWrap = std::min(samples.size(), _ring.size() - start);
    std::copy_n(_ring.data() + start, beforeWrap, samples.data());
    std::copy_n(_ring.data(), samples.size() - beforeWrap, samples.data() + beforeWrap);
    // Last, because this hands the places back to the decoder for overwriting.
    _read += samples.size() / pcm::CHANNELS;
}

void PcmStream::waitFor(std::size_t frames, double timeout) {
    if (available() <= CAPACITY_FRAMES / 2) {
        std::unique_lock lock(_mutex);
        // Capped at half the ring, a level the decoder reaches before it has to pause. The
        // notification ends its pause early.
        _framesAwaited = std::min(frames, CAPACITY_FRAMES / 2);
        _roomMade.notify_one();
        _framesMade.wait_for(lock, std::chrono::duration<double>(timeout),
                             [this] { return _hasEnded || available() >= _framesAwaited; });
    }
}

// The thread holds its own copy of `data`, so the reference lasts as long as it runs.
void PcmStream::decode(const AudioData& data, std::int64_t startFrame, int passes) {
    try {
        while (!_isCancelled) {
            const auto samples = _decoder->next();
            if (!samples.empty()) {
                write(samples);
            } else if (--passes > 0 && _written > 0) {
                _decoder = std::make_unique<AudioDecoder>(data, startFrame);
            } else {
                break;
            }
        }
    } catch (const std::exception& error) {
        trace("[Audio] Decoding failed: {}", error.what());
        _error = error.what();
        _hasFailed = true;
    }
    const std::lock_guard lock(_mutex);
    // Set after a failure too, so `waitFor` doesn't sit out its timeout.
    _hasEnded = true;
    _framesMade.notify_one();
}

void PcmStream::write(std::span<const float> samples) {
    while (!samples.empty() && !_isCancelled) {
        const std::size_t start = _written % CAPACITY_FRAMES * pcm::CHANNELS;
        const std::size_t room = (CAPACITY_FRAMES - available()) * pcm::CHANNELS;
        // Bounded by the ring's end as well, so a piece that wraps takes two turns.
        const std::size_t count = std::min({samples.size(), room, _ring.size() - start});
        std::copy_n(samples.data(), count, _ring.data() + start);
        // Follows the copy, or the consumer could read places not yet filled.
        _written += count / pcm::CHANNELS;
        samples = samples.subspan(count);
        waitForRoom();
    }
}

void PcmStream::waitForRoom() {
    std::unique_lock lock(_mutex);
    if (available() >= _framesAwaited) {
        _framesMade.notify_one();
    }
    // Checks again after each wake-up, since `waitFor` and the timeout wake it without there being
    // room.
    while (available() == CAPACITY_FRAMES && !_isCancelled) {
        _roomMade.wait_for(lock, ROOM_POLL_INTERVAL);
    }
}

} // namespace platform
