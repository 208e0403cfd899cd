/*
 * Opens the container of a sound with FFmpeg and gives its tags, cover, length and audio packets.
 * The constructor tells the format from the first bytes, opens the demuxer on `_data` through
 * `readBytes` and `seekBytes`, and settles on the first audio stream. Those callbacks share
 * `_offset`, and leave a failure in `_readError` for `open` or `nextPacket` to throw. Packets come
 * from one running position, so `isProtected` and `duration` can use up some that a later
 * `nextPacket` won't give again.
 */
#include "platform/audio/AudioFile.h"

#include "platform/audio/MpegHeader.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <array>
#include <mutex>

namespace platform {
namespace {

constexpr int INPUT_BUFFER_BYTES = 16 * 1024;
constexpr int MOST_DAMAGED_PACKETS_IN_A_ROW = 1000;

// Bytes that give a format away, at an offset counted from behind the ID3 tags.
struct Signature {
    std::size_t offset;
    std::string_view bytes;
    const char* format;
};

constexpr Signature SIGNATURES[] = {
    {0, "fLaC", "flac"},    {0, "OggS", "ogg"},     {8, "WAVE", "wav"},     {4, "ftyp", "mov"},
    {0, "\xFF\xF1", "aac"}, {0, "\xFF\xF9", "aac"}, {0, "\xFF\xF0", "aac"}, {0, "\xFF\xF8", "aac"},
};

constexpr unsigned PROTECTED_CODEC_TAGS[] = {MKTAG('d', 'r', 'm', 's'), MKTAG('a', 'a', 'v', 'd'),
                                             MKTAG('e', 'n', 'c', 'a')};

const char* formatOf(const AudioData& data) {
    // Twelve bytes reach just to the end of the farthest signature, four bytes at offset 8.
    // Shorter data leaves zeros, which match none.
    std::array<std::uint8_t, 12> head{};
    data.read(data.skipTags(), head);
    const std::string_view text(reinterpret_cast<const char*>(head.data()), head.size());
    for (const Signature& signature : SIGNATURES) {
        if (text.substr(signature.offset).starts_with(signature.bytes)) {
            return signature.format;
        }
    }
    // Comes last, as MP3 has no signature and has to be searched for.
    if (MpegHeader::findFirst(data)) {
        return "mp3";
    }
    throw IOError("Not a known kind of audio");
}

/// Old tags are Latin-1.
std::string asUtf8(std::string_view text) {
    // Text that needs no repair is UTF-8 already and stays as it is.
    if (toValidUtf8(text) == text) {
        return std::string(text);
    }
    std::u32string characters;
    // Latin-1 values equal the Unicode code points. `unsigned` matters: the byte 0xE9 must become
    // 233, not a negative number.
    for (const unsigned char byte : text) {
        characters += byte;
    }
    return encodeUtf8(characters);
}

// Stands in for FFmpeg's own way to open things, so a demuxer that asks for a further file gets an
// error.
int refuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

} // namespace

void AudioFile::Release::operator()(AVIOContext* input) const {
    // FFmpeg may have replaced the buffer, so the context's present one is freed, not the one
    // `open` allocated. `avio_context_free` leaves it alone.
    av_freep(&input->buffer);
    avio_context_free(&input);
}

void AudioFile::Release::operator()(AVFormatContext* format) const {
    // Doesn't free the input, because that was supplied by us. `_format` is declared after
    // `_input` and so is destroyed first, while its input still exists.
    avformat_close_input(&format);
}

void AudioFile::Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

AudioFile::AudioFile(AudioData data) : _data(std::move(data)), _packet(av_packet_alloc()) {
    static std::once_flag silenced;
    // The level holds for the whole process, so it is set just once.
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    open(formatOf(_data));
    for (AVStream* stream : std::span(_format->streams, _format->nb_streams)) {
        if (_stream == nullptr && stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            _stream = stream;
        } else {
            // Spares us the packets of other streams. Covers aren't lost by this, as they are kept
            // in the stream's `attached_pic`.
            stream->discard = AVDISCARD_ALL;
        }
    }
    if (_stream == nullptr) {
        throw IOError("No audio in the file");
    }
}

AudioFile::~AudioFile() = default;

void AudioFile::open(const char* formatName) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(INPUT_BUFFER_BYTES));
    // The callbacks get `this`, so the object must stay at its address. The 0 means that the input
    // is not for writing.
    _input.reset(avio_alloc_context(buffer, INPUT_BUFFER_BYTES, 0, this, readBytes, nullptr, seekBytes));
    AVFormatContext* format = avformat_alloc_context();
    format->pb = _input.get();
    format->io_open = refuseToOpen;
    // On failure this frees the context.
    if (avformat_open_input(&format, "", av_find_input_format(formatName), nullptr) < 0) {
        // A failed read also makes the opening fail, so its message goes before the general one.
        throw IOError(_readError.empty() ? "The file is damaged" : _readError);
    }
    _format.reset(format);
}

// Called from C code, which no exception may cross; hence the error code and `_readError`. Having
// no bytes must be reported as the end, not as 0.
int AudioFile::readBytes(void* self, std::uint8_t* buffer, int size) {
    auto& file = *static_cast<AudioFile*>(self);
    try {
        const int count = static_cast<int>(file._data.read(file._offset, std::span(buffer, size)).size());
        file._offset += count;
        return count > 0 ? count : AVERROR_EOF;
    } catch (const IOError& error) {
        file._readError = error.what();
        return AVERROR(EIO);
    }
}

std::int64_t AudioFile::seekBytes(void* self, std::int64_t offset, int whence) {
    auto& file = *static_cast<AudioFile*>(self);
    // A question about the size, which must not move `_offset`.
    if (whence == AVSEEK_SIZE) {
        return file._data.size();
    }
    // AVSEEK_FORCE is a mere hint and is masked out. A place behind the end is accepted, and the
    // next read there reports the end.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) {
        return AVERROR(EINVAL);
    }
    return file._offset = offset;
}

bool AudioFile::isFormat(const char* formatName) const {
    // Compares the demuxers themselves, because the name of one may be a list, as with
    // "mov,mp4,m4a".
    return _format->iformat == av_find_input_format(formatName);
}

std::string AudioFile::tag(const char* name) const {
    // The container's tags win. Ogg keeps them on the stream, so that is looked at too.
    for (const AVDictionary* tags : {_format->metadata, _stream->metadata}) {
        if (const AVDictionaryEntry* entry = av_dict_get(tags, name, nullptr, 0)) {
            return asUtf8(trim(entry->value));
        }
    }
    return {};
}

Bytes AudioFile::cover() const {
    const AVPacket* best = nullptr;
    for (const AVStream* stream : std::span(_format->streams, _format->nb_streams)) {
        const AVDictionaryEntry* kind = av_dict_get(stream->metadata, "comment", nullptr, 0);
        const bool isFront = kind != nullptr && std::string_view(kind->value) == "Cover (front)";
        // The first picture stands until a front cover turns up; of several front covers the last
        // is taken.
        if ((stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0 && (best == nullptr || isFront)) {
            best = &stream->attached_pic;
        }
    }
    return best ? Bytes(best->data, best->data + best->size) : Bytes();
}

bool AudioFile::isProtected() {
    if (!isFormat("mov")) {
        return false;
    }
    // Needs no packet. Only if the codec tag tells nothing is one read, to look for encryption
    // data on it.
    if (std::ranges::count(PROTECTED_CODEC_TAGS, _stream->codecpar->codec_tag) > 0) {
        return true;
    }
    const AVPacket* packet = nextPacket();
    return packet != nullptr && av_packet_get_side_data(packet, AV_PKT_DATA_ENCRYPTION_INFO, nullptr) != nullptr;
}

// Tries the cheap ways first: the stream's own figure, then the probes of a constant-rate MP3, and
// last a count of the packets still to come.
double AudioFile::duration() {
    const double timeBase = av_q2d(_stream->time_base);
    if (_stream->duration > 0) {
        return static_cast<double>(_stream->duration) * timeBase;
    }
    if (const auto first = isFormat("mp3") ? MpegHeader::findFirst(_data) : std::nullopt) {
        if (const auto seconds = first->constantRateDuration(_data)) {
            return *seconds;
        }
    }
    // Bare AAC gives its packets a length only once some have been decoded.
    if (isFormat("aac")) {
        avformat_find_stream_info(_format.get(), nullptr);
    }
    double ticks = 0;
    while (const AVPacket* packet = nextPacket()) {
        // At 1/44,100 of a second a tick, 431 packets of 1024 ticks make 441,344 ticks, or about
        // 10.008 seconds.
        ticks += static_cast<double>(packet->duration);
    }
    return ticks * timeBase;
}

const AVPacket* AudioFile::nextPacket() {
    // The limit ends the search in data that yields nothing but errors. The count starts afresh
    // with each call, and packets of other streams don't add to it.
    for (int damaged = 0; damaged < MOST_DAMAGED_PACKETS_IN_A_ROW;) {
        av_packet_unref(_packet.get());
        const int result = av_read_frame(_format.get(), _packet.get());
        // Looked at before the result, since a demuxer may pass a failed read off as the end. The
        // message is never cleared, so later calls throw as well.
        if (!_readError.empty()) {
            throw IOError(_readError);
        }
        if (result == AVERROR_EOF) {
            break;
        }
        if (result < 0) {
            ++damaged;
        } else if (_packet->stream_index == _stream->index) {
            return _packet.get();
        }
    }
    return nullptr;
}

double AudioFile::startSeconds() const {
    // The encoder's delay lies before the start.
    const std::int64_t start = _stream->start_time == AV_NOPTS_VALUE ? 0 : _stream->start_time;
    return static_cast<double>(start) * av_q2d(_stream->time_base);
}

bool AudioFile::seek(double seconds) {
    // With 44,100 ticks a second and a start at 1105, 2 seconds become 88,200 + 1105 = 89,305.
    // `secondsAt` is the reverse. The flag asks for a packet at or before that time.
    const std::int64_t timeStamp = std::llround((seconds + startSeconds()) / av_q2d(_stream->time_base));
    return av_seek_frame(_format.get(), _stream->index, timeStamp, AVSEEK_FLAG_BACKWARD) >= 0;
}

double AudioFile::secondsAt(std::int64_t timeStamp) const {
    return static_cast<double>(timeStamp) * av_q2d(_stream->time_base) - startSeconds();
}

} // namespace platform
