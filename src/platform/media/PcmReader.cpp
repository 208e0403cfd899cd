/*
 * Hands out a song's decoded samples slice by slice. `start` opens the stream, each `next` waits
 * briefly and copies what is ready into `_slice`, and `end` sets the final status and drops the
 * stream. `_stream` therefore exists just while the status is reading.
 */
#include "platform/media/PcmReader.h"

#include "platform/audio/PcmStream.h"
#include "platform/core/Error.h"

namespace platform {
namespace {

constexpr std::size_t SLICE_FRAMES = PcmStream::CAPACITY_FRAMES / 4;
/// A caller asks again at once; this keeps it from taking the processor from the decoder.
constexpr double LONGEST_WAIT = 0.005;

} // namespace

PcmReader::PcmReader() = default;
PcmReader::~PcmReader() = default;

void PcmReader::start(const std::filesystem::path& file) {
    try {
        _stream = std::make_unique<PcmStream>(AudioData(file));
        _status = EXTRACT_READING_STATUS;
    } catch (const IOError& error) {
        fail(error.what());
    }
}

void PcmReader::cancel() {
    // A reading that has completed or failed keeps that status.
    if (_status == EXTRACT_READING_STATUS) {
        end(EXTRACT_CANCEL_STATUS);
    }
}

void PcmReader::fail(std::string error) {
    _error = std::move(error);
    end(EXTRACT_FAIL_STATUS);
}

void PcmReader::end(ExtractStatus status) {
    _status = status;
    _stream.reset();
}

std::span<const float> PcmReader::next() {
    if (!_stream) {
        return {};
    }
    _stream->waitFor(SLICE_FRAMES, LONGEST_WAIT);
    if (_stream->isExhausted()) {
        // The error must be fetched first, because `end` destroys the stream.
        _error = _stream->error();
        end(_stream->hasFailed() ? EXTRACT_FAIL_STATUS : EXTRACT_COMPLETE_STATUS);
        return {};
    }
    // Takes what is ready, up to one slice: 100 frames of two channels make 200 floats, and none
    // make an empty slice.
    _slice.resize(std::min(_stream->available(), SLICE_FRAMES) * pcm::CHANNELS);
    _stream->read(_slice);
    return _slice;
}

} // namespace platform
