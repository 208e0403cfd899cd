#pragma once

#include "cadenzo/data/game/DifficultyCode.h"
#include "cadenzo/game/hierachy/BaseBeatAnchor.h"
#include "vantor/data/records/ObjectRecord.h"

namespace platform {
class Tweener;
}

namespace vantor {
class ParticleSetting;
class PoolImage;
class XORShiftStar32;
} // namespace vantor

namespace cadenzo {

class Beat;

/// The settings of a play, and the maker of everything that the play shows. All modes share one set of stored settings
/// and one set of rules; a subclass changes only the look. This class itself draws in plain colours.
class BaseGameMode : public Object, public DifficultyCode {
public:
    /// The intensity setting: drop a song's optional beats, keep them, or decide by the song.
    static constexpr unsigned INTENSE_FALSE = 0;
    static constexpr unsigned INTENSE_TRUE = 1;
    static constexpr unsigned INTENSE_AUTO = 2;

    static constexpr unsigned MIN_TRACKS = 3;
    static constexpr unsigned MAX_TRACKS = 6;

    /// Reads the stored settings; one that cannot be played takes its default. Empty picture lists stand for the plain
    /// colours.
    BaseGameMode(std::string name, bool enableTrack, unsigned chord = 0, BeatTextures beatTexturesRelease = {},
                 BeatTextures beatTexturesPress = {}, BeatTextures beatTexturesRemain = {});

    // The settings.

    const std::string& name() const { return _name; }
    /// Whether the player may choose the number of lanes.
    bool enableTrack() const { return _enableTrack; }
    unsigned chord() const { return _chord; }
    unsigned intenseSetting() const { return _intenseSetting; }
    void setIntenseSetting(unsigned setting) { _intenseSetting = setting; }
    std::string getIntenseSettingStr() const;
    unsigned numTrack() const { return _numTrack; }
    void setNumTrack(unsigned numTrack) { _numTrack = numTrack; }
    unsigned isOneFingerMode() const { return _isOneFingerMode; }
    void setIsOneFingerMode(unsigned isOneFingerMode) { _isOneFingerMode = isOneFingerMode; }
    /// Stores the settings, for every mode.
    void saveSetting();

    /// The level's code: a preset, less its complexity in one-finger mode, or the Custom bit alone.
    std::int32_t difficulty() const;
    void setDifficulty(std::int32_t difficulty) { _difficulty = difficulty; }
    /// The level bit. Setting one selects its whole preset.
    std::int32_t codeDifficulty() const { return difficulty() & FILTER_DIFFICULTY; }
    void setCodeDifficulty(std::int32_t code) { _difficulty = getPreset(code); }
    std::string difficultyLevel() const { return getDifficultyLevel(difficulty()); }
    int difficultyScale() const { return getDifficultyScale(difficulty()); }

    /// The code that is played, ranked and recorded.
    std::int32_t actualDifficulty() const;
    std::int32_t codeAccuracy() const { return actualDifficulty() & FILTER_ACCURACY; }
    std::int32_t codeSpeed() const { return actualDifficulty() & FILTER_SPEED; }
    std::int32_t codeComplexity() const { return actualDifficulty() & FILTER_COMPLEXITY; }
    std::int32_t codeRandomize() const { return actualDifficulty() & FILTER_RANDOMIZE; }
    std::int32_t intensity() const { return actualDifficulty() & FILTER_INTENSITY; }
    bool hasDouble() const { return (actualDifficulty() & CODE_COMPLEXITY_DOUBLE) != 0; }
    bool hasTriple() const { return (actualDifficulty() & CODE_COMPLEXITY_TRIPLE) != 0; }
    bool hasRandomTrack() const { return (actualDifficulty() & CODE_RANDOMIZE_TRACK) != 0; }
    double actualSpeed() const { return getSpeed(actualDifficulty()); }
    /// The factor on the score.
    double multiplier() const { return 1; }

    /// Fixes the timing of the next play from the code.
    void setupSpeed();
    /// The seconds in which a note travels its whole lane.
    double actualTrackDuration() const { return _actualTrackDuration; }
    /// The seconds in which it reaches the touch line.
    double actualTouchDuration() const { return _actualTouchDuration; }

    // The lanes, in design units.

    double trackWidth() const { return 125; }
    double trackHeight() const;
    double beatWidth() const { return trackWidth(); }
    double beatHeight() const { return trackWidth(); }
    Vector3D getStartPosition(unsigned trackIndex) const;
    Vector3D getEndPosition(unsigned trackIndex) const;
    /// A new, invisible touch area. Those of all lanes together cover the stage's width.
    Ref<Quad> getTouchIndex(unsigned trackIndex) const;

    virtual Ref<Image> createTrack(unsigned index);
    /// What lights the lane up at a hit, and at a mistake.
    virtual Ref<Image> createInteractGrow();
    virtual Ref<Image> createMistakeGrow();
    /// The marker on the touch line.
    virtual Ref<DisplayObject> createEndPointAnchor(bool isTouchable = false);
    virtual Ref<Sprite> createBg();

    // The notes.

    /// Sets `returnAnchor`, a pooled note or a new one up as a single tap, or as a chord note.
    Ref<BaseBeatAnchor> createBeatAnchor(const Beat& b, bool isChord, BaseBeatAnchor* returnAnchor = nullptr);
    /// The hits that the beat's note will take.
    unsigned getNumMissing(const Beat& b, BaseBeatAnchor* dummyAnchor = nullptr);
    void recycleBeatAnchor(BaseBeatAnchor* anchor) { _beatAnchorPool.emplace_back(anchor); }
    /// A still picture of a note on a piece of lane, with a reminder of how to hit it.
    Ref<Sprite> createSampleBeatAnchor(double trackHeight, unsigned numBeats, unsigned timeIndex,
                                       unsigned timeIndexSpan, double peakEnergy, int seriesTimeIndexSpan = -1);

    // The effects.

    /// The dots that rise across the background.
    Ref<ParticleSetting> createBGParticleSetting();
    /// The burst of a hit.
    Ref<ParticleSetting> createVFXParticleSetting();
    /// Lets the hit ring grow and turn at a point. `growth` stays with the ring: it is made once, and then restarted.
    Image* applyShapeEffectTo(Image* img, double x, double y, Ref<Tweener>& growth) const;

    virtual double shapeFromAlpha() const { return 0.75; }
    virtual std::uint32_t shapeColor() const { return 0xD8FF3B; }
    virtual Texture* dot() const;
    /// These two may answer differently each time.
    virtual std::uint32_t dotColor() const { return 0xFF0000; }
    virtual double dotAlpha() const;

    /// The texts and icons of the play's interface, and the filled part of its progress bar.
    virtual std::uint32_t frontColor() const { return 0x0ABC98; }
    /// The progress bar's back, the part that has come so far, and its checkpoint.
    virtual std::uint32_t backColor() const { return 0x000000; }
    virtual std::uint32_t currentColor() const { return 0xFFFFFF; }
    virtual std::uint32_t passingColor() const { return 0xFFFFFF; }

    /// The code that is played at the Custom level.
    std::int32_t customDifficulty = DIFFICULTY_NORMAL;
    /// A note that passes unhit freezes the play; without this it is simply missed.
    bool isNewMode = true;
    /// The tutorial shows its instruction pages.
    bool hasTutorial = true;
    /// A note vanishes at its last hit.
    bool removeBeatOnComplete = false;
    /// A hit shows the ring, and not the lane's glow.
    bool useShapeOnInteractive = true;

protected:
    /// A new number in [0, 1) from the generator that all modes' effects share.
    static double rngEffect();
    static Ref<Texture> reframeSubTexture(const Texture* texture, double newHeight);
    /// A black patch over the whole design-space screen.
    static Ref<Image> createBackdrop();

    virtual Ref<Image3D> createBeatDisplayObject();
    virtual Ref<SimpleImageScale3> createLongProlongDisplayObject();
    virtual Ref<SimpleImageScale3> createUnlimitedProlongDisplayObject();
    virtual Ref<PoolImage> createDotsFunc(PoolImage* img = nullptr);

    BeatTextures _beatTexturesRelease;
    BeatTextures _beatTexturesPress;
    BeatTextures _beatTexturesRemain;
    Ref<Texture> _beatTextureWrong;

private:
    void loadSetting();
    void createPlainTextures();
    Ref<Image> createPlainStrip(std::uint32_t color) const;
    Ref<PoolImage> createParticle(PoolImage* img, Texture* texture) const;
    Ref<PoolImage> createVFXFunc(PoolImage* img = nullptr) const;

    std::string _name;
    bool _enableTrack;
    unsigned _chord;
    ObjectRecord _saveRecord{"AllGameMode"};
    std::int32_t _difficulty = DIFFICULTY_UNKNOWN;
    unsigned _intenseSetting = INTENSE_AUTO;
    unsigned _numTrack = MIN_TRACKS;
    unsigned _isOneFingerMode = 0;

    double _actualTrackDuration = NaN;
    double _actualTouchDuration = NaN;
    /// How long before and after the touch time a note can be hit.
    double _actualTouchDeltaDuration = NaN;
    double _actualTouchDelta2Duration = NaN;

    Ref<Texture> _endPointTexture;
    Ref<Texture> _trackTexture;
    Ref<Texture> _prolongTexture;
    Ref<Texture> _prolongMidTexture;
    std::vector<Ref<BaseBeatAnchor>> _beatAnchorPool;
};

} // namespace cadenzo
