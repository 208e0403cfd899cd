#pragma once

#include "cadenzo/av/SoundItem.h"
#include "cadenzo/sound/beat/ISoundSpectrumListener.h"
#include "cadenzo/sound/beat/SpectrumSteps.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "vantor/sound/mp3/Mp3Sound.h"

#include <optional>

namespace vantor {
class Statistic;
}

namespace cadenzo {

class BaseBeatAnchor;
class BeatAnalysis;
class CoreScript;

/// A song that the player can pick. The song list holds a light one; each play has a clone of its own, which finds the
/// beats, plays the music, keeps the song clock and spawns the notes.
///
/// A play sets `script`, calls `init`, runs `getLoaders`, and then calls `update` once a frame.
class BaseSongData : public ISoundSpectrumListener, public IMp3SoundListener {
public:
    using Loaders = std::vector<Ref<IFuncLoader>>;

    /// The number of spectrum bands.
    static constexpr int LinearAverages = SpectrumSteps::SONG_BANDS;

    explicit BaseSongData(std::optional<SoundItem> soundItem = {}, bool isDRM = false);
    ~BaseSongData() override;

    /// A new song of the same kind, made of the same arguments.
    virtual Ref<BaseSongData> clone() const;

    const std::string& title() const { return _title; }
    /// The song's identity: the key of its record and of its stored beats.
    const std::string& url() const { return _url; }
    /// As minutes and seconds: "3:07".
    virtual std::string duration() const;
    bool isDRM() const { return _soundItem ? _soundItem->isCloud : _isDRM; }
    /// Whether reduced beats stay in the play.
    virtual bool isIntense() const { return _isIntense; }

    // Loading.

    virtual void init();
    /// Reads the stored beats, and gives the steps that are left to do before the play can start.
    virtual Loaders getLoaders();
    /// From 0 to 1; 0 without a spectrum.
    double spectrumProgress() const;
    /// Readies the beats for this play; without any, it tells the player so.
    virtual void preparation();

    void onLoadComplete(Mp3Sound* mp3) override;
    void onLoadFailure(Mp3Sound* mp3) override;
    void onSampleDetected(uint32_t timeIndex, double timeElapse, uint32_t band, double energy, double filteredEnergy,
                          double avgEnergy) override;
    void onCompleteDetection(SoundSpectrum* spectrum) override;
    void onFailureDetection(SoundSpectrum* spectrum) override;

    // Beats.

    const BeatList& beats() const { return _beats; }
    uint32_t numBeats() const { return static_cast<uint32_t>(_beats.size()); }
    bool hasValidBeats() const { return !_beats.empty(); }
    bool isAllBeatsOut() const { return _beatIndex >= _beats.size(); }
    /// The peak energies of the beat that is being placed and of the four after it.
    const Statistic& statBeat() const { return *_statBeat; }

    /// Spawns the notes that `curPosition` has reached. The first call schedules the music for the end of the lead-in.
    void update(double curPosition);
    /// Shortens or chains the beats that leave no more than `numFrame` steps free after the one before.
    static void reduceTightBeats(BeatList& beats, int numFrame, uint32_t minLongBeatTimeIndexSpan);

    // Music.

    virtual bool hasPlayedSound() const { return _soundChannel != nullptr; }
    /// The song clock: seconds since the lead-in began. If the music has broken off, this halts the play with an alert.
    virtual double soundPosition();
    virtual bool isSoundComplete() const;

    virtual void playSound();
    /// These two leave music alone that has not started yet.
    virtual void pauseSound();
    virtual void resumeSound();
    virtual void stopSound() {}

    /// The play that owns this clone.
    Weak<CoreScript> script;

protected:
    static std::string durationText(double seconds);
    static double estimateEndTimespan(const Beat& beat);

    Sound* source() const;
    /// The seconds of the music that have been heard; negative when it has broken off.
    virtual double musicPosition() const;
    /// Whether the music is in the last second of a song of that length, or past it.
    bool hasMusicReached(double duration) const;
    /// The time on the song clock at which the beat's note is spawned.
    static double timeOf(const Beat& beat);
    /// Stores the beats that the analysis has found.
    virtual void saveBeats(bool isIntense);
    /// The lead-in: the time that a note takes to the hit line, and a little more.
    double delayDuration() const;

    /// `first`, then the analysis unless the song has beats, then the preparation.
    Loaders loadersAfter(Loaders first);
    void createSpectrum();
    void createDetection(double duration);
    /// Drops the reduced beats from a play that is not intense, and marks some beats for chords.
    void createChordBeats(BeatList& beats);
    /// Halts the play and tells the player that the sound cannot be read.
    void failPlayback();

    std::string _title;
    std::string _url;
    std::optional<SoundItem> _soundItem;
    BeatList _beats;
    Ref<Mp3Sound> _mp3;
    Ref<SoundSpectrum> _spectrum;
    /// The music has been scheduled; and it has been started.
    bool _hasPlayedSound = false;
    bool _isCallPlaySound = false;

private:
    void playFrom(double milliseconds);
    void exitGame();
    /// At most one alert for a play; its button leaves the play.
    void showFailure(const std::string& message);
    void spawnNotes(const Beat& beat, double lateness);
    void spawnChord(const Beat& beat, double lateness, int mainLane);

    bool _isDRM;
    bool _isIntense = true;
    bool _hasFailed = false;
    Ref<BeatAnalysis> _beatDetect;
    std::unique_ptr<Statistic> _statBeat;
    size_t _beatIndex = 0;
    /// The song clock before the music starts, and the play's step count when it last moved.
    double _time = 0;
    int _lastStep = 0;
    Ref<SoundChannel> _soundChannel;
    /// In milliseconds.
    double _pausePosition = 0;
};

} // namespace cadenzo
