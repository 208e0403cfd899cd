#pragma once

#include "cadenzo/av/BaseANE.h"
#include "cadenzo/av/SoundItem.h"
#include "platform/media/MediaStatus.h"

namespace platform {
class Texture;
}

namespace cadenzo {

/// The wrapper of the audio extension: the device's songs, their PCM and covers, and the device's player.
/// A call that fails dispatches an error and gives false, 0 or nothing, unless another fallback is named.
class AVCenter : public BaseANE {
public:
    explicit AVCenter(bool isDebugMode = false);

    /// Asks the extension anew, unlike `isSupported`.
    static bool isSupportedNow();

    double sampleRate() { return number("sampleRate", 0); }
    double bitDepth() { return number("bitDepth", 0); }
    double channels() { return number("channels", 0); }

    void refreshSoundItemList(bool isExternal = true) { call("refreshSoundItemList", {isExternal}); }
    /// After a failure, the items that were read before it.
    std::vector<SoundItem> getSoundItemList();

    bool setupExtraction(int32_t soundIndex, int sampleRate, int bitDepth, int channels);
    /// Makes the next slice ready and gives its number of frames, which may be 0 while reading goes on.
    uint32_t extractPCMData() { return toUint32(number("extractPCMData", 0)); }
    /// That slice: left and right in turn, as little-endian 32-bit floats.
    Bytes getPCMData();
    void stopExtraction() { call("stopExtraction"); }
    /// An `ExtractStatus`.
    uint32_t getReaderStatus() { return toUint32(number("getReaderStatus", 0)); }

    /// Null without a cover. The wrapper lets go of the one that it gave before.
    Texture* getAlbumArt(int32_t soundIndex);
    /// Of the cover asked for last; NaN on failure.
    double getAlbumArtWidth() { return number("getAlbumArtWidth", NaN); }
    double getAlbumArtHeight() { return number("getAlbumArtHeight", NaN); }

    /// Starts the device's player on that song, from its beginning.
    bool playSound(int32_t soundIndex) { return flag("playSound", {soundIndex}); }
    void pauseSound() { call("pauseSound"); }
    void resumeSound() { call("resumeSound"); }
    void stopSound() { call("stopSound"); }
    void setVolume(double value) { call("setVolume", {value}); }
    /// The seconds into the song that are being heard; -1 on failure.
    double getPosition() { return number("getPosition", -1); }
    /// Whether the last of the song has been heard, whatever its listed duration.
    bool hasSoundEnded() { return flag("hasSoundEnded", {}); }

    void disableSleep() { call("disableSleep"); }
    void enableSleep() { call("enableSleep"); }

private:
    static ExtensionContext* extContext();

    double number(std::string_view function, double fallback);
    bool flag(std::string_view function, const Value::Array& arguments);

    Ref<Texture> _albumArt;
};

} // namespace cadenzo
