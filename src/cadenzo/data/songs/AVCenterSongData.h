#pragma once

#include "cadenzo/data/songs/BaseSongData.h"

namespace cadenzo {

class AVCenter;

/// A song of the device's library: read and played by the audio extension, with its beats in the beat cache.
class AVCenterSongData : public BaseSongData {
public:
    /// Stops the device's player.
    explicit AVCenterSongData(std::optional<SoundItem> soundItem);

    Ref<BaseSongData> clone() const override;
    std::string duration() const override;

    void init() override;
    Loaders getLoaders() override;
    void preparation() override;

    bool hasPlayedSound() const override { return _hasPlayedSound; }
    /// Also halts the play when the file has run out with beats still to come, and has the song analysed anew.
    double soundPosition() override;
    bool isSoundComplete() const override;
    void playSound() override;
    void pauseSound() override;
    void resumeSound() override;
    void stopSound() override;

protected:
    double musicPosition() const override;
    void saveBeats(bool isIntense) override;

private:
    void forgetStoredBeats() const;

    Ref<AVCenter> _center;
};

} // namespace cadenzo
