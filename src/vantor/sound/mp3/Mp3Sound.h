#pragma once

#include "platform/audio/MpegHeader.h"
#include "platform/audio/Sound.h"
#include "vantor/game/func/FuncLoader.h"

#include <bit>

namespace vantor {

class Mp3Sound;

class IMp3SoundListener : public virtual Object {
public:
    virtual void onLoadComplete(Mp3Sound* sound) = 0;
    /// The file could not be read, or holds no sound. The loading step stays incomplete.
    virtual void onLoadFailure(Mp3Sound* sound) = 0;
};

/// One MP3 that hands out its PCM in slices, and the loading step that reads it from a file.
class Mp3Sound : public FuncLoader {
public:
    explicit Mp3Sound(IMp3SoundListener* listener = nullptr, bool isDebug = false);

    /// The first frame's header, when there is one.
    const std::optional<MpegHeader>& info() const { return _info; }
    Sound* source() const { return _source; }
    /// In seconds; 0 without a sound.
    double duration() const;
    /// At the file's own sample rate. Throws without a header.
    uint32_t totalSamples() const;

    /// Takes a sound that is ready. Nobody is told, and the progress stays as it is.
    void loadFrom(Sound* sound, std::optional<MpegHeader> info = {});
    /// Reads the file before the next frame, in place of any load under way. Gives this loader, for a chain.
    /// Without a listener, a failure is raised as an uncaught error.
    Mp3Sound* load(const std::filesystem::path& location);
    /// Does no work, and leaves the steps behind it a fresh time budget.
    double apply(double duration = 0) override;

    /// Replaces what `target` holds by up to `numFrames` stereo frames of floats. A `startFrame` of -1 goes on after
    /// the last extraction. Gives `target`, or null without a sound.
    Bytes* extract(Bytes& target, size_t numFrames, int64_t startFrame = -1, std::endian order = std::endian::little);

private:
    void onStreamComplete(const std::filesystem::path& location);
    void decode(const std::string& content);
    /// What the search for the first frame header found.
    void onComplete(const AudioData& data, const std::optional<MpegHeader>& header);
    void onFailure(const AudioData& data);

    Weak<IMp3SoundListener> _listener;
    bool _isDebug;
    /// Stands for the load under way, which is abandoned by dropping this.
    std::unique_ptr<Object> _loader;
    std::optional<MpegHeader> _info;
    Ref<Sound> _source;
    std::vector<float> _extracted;
};

} // namespace vantor
