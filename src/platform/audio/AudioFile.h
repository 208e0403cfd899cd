#pragma once

#include "platform/audio/AudioData.h"

#include <string>

struct AVFormatContext;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace platform {

/// The container of a sound: its tags, its cover and the packets of its audio.
///
/// We tell the format from the content ourselves and hand FFmpeg nothing but those bytes, so a file cannot make it
/// open another file, a playlist or a network address.
class AudioFile {
public:
    /// An `IOError` unless the data is MP3, AAC, MP4, FLAC, Ogg or WAV with an audio stream.
    explicit AudioFile(AudioData data);
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;
    ~AudioFile();

    /// Such as "title", in UTF-8; empty when it is missing.
    std::string tag(const char* name) const;
    /// The encoded picture; empty when there is none.
    Bytes cover() const;
    /// Whether the audio is encrypted. This may use up a packet.
    bool isProtected();
    /// In seconds. Where the file doesn't say, this uses up the packets to count them.
    double duration();

    AVStream& stream() const { return *_stream; }
    /// Valid until the next call; null at the end. Damaged stretches are passed over; a failing disk is an `IOError`.
    const AVPacket* nextPacket();
    /// Goes to a packet at or before that many seconds into the audio; false if it can't.
    bool seek(double seconds);
    /// The seconds into the audio that a time stamp of the stream stands for.
    double secondsAt(std::int64_t timeStamp) const;

private:
    struct Release {
        void operator()(AVIOContext* input) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVPacket* packet) const;
    };

    static int readBytes(void* self, std::uint8_t* buffer, int size);
    static std::int64_t seekBytes(void* self, std::int64_t offset, int whence);

    void open(const char* formatName);
    bool isFormat(const char* formatName) const;
    double startSeconds() const;

    AudioData _data;
    std::int64_t _offset = 0;
    std::string _readError;
    std::unique_ptr<AVIOContext, Release> _input;
    std::unique_ptr<AVFormatContext, Release> _format;
    std::unique_ptr<AVPacket, Release> _packet;
    AVStream* _stream = nullptr;
};

} // namespace platform
