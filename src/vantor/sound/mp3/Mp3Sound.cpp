#include "vantor/sound/mp3/Mp3Sound.h"

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"

namespace vantor {

Mp3Sound::Mp3Sound(IMp3SoundListener* listener, bool isDebug)
    : FuncLoader("Load mp3...", [] {}), _listener(listener), _isDebug(isDebug) {}

double Mp3Sound::duration() const {
    return _source ? _source->length() * 0.001 : 0;
}

uint32_t Mp3Sound::totalSamples() const {
    if (!_source || !_info) {
        throw Error("The MP3 has no header.");
    }
    return toUint32(_source->length() * _info->sampleRate / 1000);
}

void Mp3Sound::loadFrom(Sound* sound, std::optional<MpegHeader> info) {
    _source = sound;
    _info = info;
}

Mp3Sound* Mp3Sound::load(const std::filesystem::path& location) {
    _progress = 0;
    _loader = std::make_unique<Object>();
    Runtime::current().post(_loader.get(), [this, location] { onStreamComplete(location); });
    return this;
}

void Mp3Sound::onStreamComplete(const std::filesystem::path& location) {
    try {
        decode(readFile(location));
    } catch (const Error& error) {
        trace("Failure to load mp3 : {}", error.what());
        if (!_listener) {
            throw;
        }
        _listener->onLoadFailure(this);
        return;
    }
    _progress = 1;
    if (_listener) {
        _listener->onLoadComplete(this);
    }
}

void Mp3Sound::decode(const std::string& content) {
    loadFrom(nullptr);
    if (content.empty()) {
        throw Error("Empty mp3 loaded");
    }
    const AudioData data(Bytes(content.begin(), content.end()));
    if (const auto header = MpegHeader::findFirst(data)) {
        onComplete(data, header);
    } else {
        onFailure(data);
    }
}

void Mp3Sound::onComplete(const AudioData& data, const std::optional<MpegHeader>& header) {
    loadFrom(make<Sound>(data), header);
    if (_isDebug && _info) {
        trace("[VANTOR] Load MP3 with Bitrate {} # Channel {} # Sample Rate {}", _info->bitRate, _info->channels,
              _info->sampleRate);
    }
}

void Mp3Sound::onFailure(const AudioData& data) {
    // A file whose header cannot be read is still played.
    onComplete(data, std::nullopt);
    trace("MP3 without header");
}

double Mp3Sound::apply(double duration) {
    // The base traces the step, but would also count it as complete.
    const double progress = _progress;
    FuncLoader::apply(duration);
    _progress = progress;
    return 0;
}

Bytes* Mp3Sound::extract(Bytes& target, size_t numFrames, int64_t startFrame, std::endian order) {
    if (!_source) {
        return nullptr;
    }
    _extracted.resize(numFrames * pcm::CHANNELS);
    const auto samples = _source->extract(_extracted, startFrame < 0 ? std::nullopt : std::optional(startFrame));
    const auto* bytes = reinterpret_cast<const uint8_t*>(samples.data());
    target.assign(bytes, bytes + samples.size_bytes());
    for (size_t at = 0; order != std::endian::native && at < target.size(); at += sizeof(float)) {
        std::reverse(target.data() + at, target.data() + at + sizeof(float));
    }
    return &target;
}

} // namespace vantor
