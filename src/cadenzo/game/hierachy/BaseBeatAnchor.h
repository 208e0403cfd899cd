#pragma once

#include "cadenzo/Prelude.h"
#include "cadenzo/desk/components/Image3D.h"
#include "cadenzo/desk/components/ImageScale3.h"
#include "vantor/game/coordination/Vector3D.h"

namespace cadenzo {

class BaseGameMode;
class CoreScript;
class GameStat;

/// Pictures by the `TEXTURE_BEAT...` indexes of `BaseBeatAnchor`. Any entry may be null.
using BeatTextures = std::vector<Ref<Texture>>;

/// A note: one beat of the song on its way down a lane. It knows its hit window and, in every logic step, works out its
/// status from how far it has come and what the finger on its lane does. Times are seconds since its beat's time.
///
/// A play has main notes, which take one hit, and chord notes, which take none and are to be left alone.
class BaseBeatAnchor : public Object {
public:
    // The statuses.
    static constexpr int CURRENT_BEAT = 0;
    static constexpr int MISS_BEAT = 1;
    static constexpr int OK_BEAT = 2;
    static constexpr int NICE_BEAT = 4;
    static constexpr int PERFECT_BEAT = 8;
    static constexpr int COMING_BEAT = 1024;
    /// Past its late edge and not hit: the play waits for it.
    static constexpr int FREEZE_BEAT = 2048;
    static constexpr int COMPLETE_BEAT = 4096;
    static constexpr int EXPIRE_BEAT = 8192;
    /// The mask of the three judgements.
    static constexpr int INTERACT_BEAT = OK_BEAT | NICE_BEAT | PERFECT_BEAT;

    static constexpr int NORMAL_BEAT = 0;
    /// Joins `OK_BEAT` while a long note is held.
    static constexpr int LONG_BEAT = 1024;
    /// Holding a long note this long makes one hit.
    static constexpr double LONG_BEAT_DURATION = 0.05;

    /// The slots of the release and press pictures.
    enum TextureSlot : std::uint32_t {
        TEXTURE_BEAT_INACTIVE,
        TEXTURE_BEAT_EXPIRE,
        TEXTURE_BEAT_ZERO,
        TEXTURE_BEAT_SINGLE,
        TEXTURE_BEAT_DOUBLE,
        TEXTURE_BEAT_TRIPLE,
        TEXTURE_BEAT_UNLIMITED,
        TEXTURE_BEAT_LONG_0,
        TEXTURE_BEAT_LONG_1,
        TEXTURE_BEAT_LONG_2,
        TEXTURE_BEAT_LONG_3,
    };
    /// The slots of the remain pictures: the hits that a note takes, and those that it still needs.
    enum RemainSlot : std::uint32_t {
        TEXTURE_BEAT3_2,
        TEXTURE_BEAT3_1,
        TEXTURE_BEAT3_0,
        TEXTURE_BEAT2_1,
        TEXTURE_BEAT2_0,
        TEXTURE_BEAT1_0,
    };

    /// The judgement of a press this many seconds from the touch time, early or late.
    static int judge(double distance);

    /// `remain` may be empty, and the shadows null.
    BaseBeatAnchor(Image3D* anchor, BeatTextures release, Texture* wrong, BeatTextures press, BeatTextures remain,
                   DisplayObject* anchorShadow, SimpleImageScale3* longProlong, SimpleImageScale3* unlimitedProlong,
                   DisplayObject* prolongShadow);

    void setDisplay(bool hasLongProlongAnchor, bool hasUnlimitedProlongAnchor, bool hasAnchorShadow,
                    bool hasProlongShadow);
    void setFadeIn(double from = 0.05, double to = 0.75, double fadeInAlphaDuration = 0.35);
    /// Multiplies the note picture's scale, and sets that of the trails and shadows.
    void setScale(double scale);

    /// A tap note that can be hit from `delta1` before its touch time until `delta2` after it.
    void setBeat(unsigned numBeats, double actualTouchDuration, double actualStayDuration, double delta1, double delta2,
                 double scoreUnit);
    /// A note with a trail: one that stays at the hit point to be tapped, or without a stay time a long one.
    void setTappingBeat(unsigned numBeats, double height, double startTouchDuration, double actualStayDuration,
                        double endTouchDuration, double delta1, double delta2, double scoreUnit);
    /// A note to be held, worth `score` in all.
    void setLongBeat(double height, double startTouchDuration, double actualStayDuration, double endTouchDuration,
                     double delta1, double delta2, double score);

    /// Makes the note fresh, at the start of its way.
    void init(Vector3D position);
    /// The pictures go to the bottom of their layers, so that older notes cover newer ones.
    void onAdded(DisplayObjectContainer* beatAnchorParent, DisplayObjectContainer* prolongAnchorParent,
                 DisplayObjectContainer* shadowParent);
    void onRemoved();
    void animate(double diffDuration, Vector3D diff);
    void moveTo(double duration, Vector3D position);

    /// The status of this step, which is not stored. `isPressed`: the lane's key went down in this step.
    int collideStatus(CoreScript* script, const BaseGameMode* gameMode, double trackDuration, bool isPressed,
                      bool isPressedOrHolded);
    int status() const { return _status; }
    /// A note that stops being `COMING_BEAT` is announced to the play's statistics.
    int setStatus(CoreScript* script, int value);
    /// Counts a hit and its points; false when the note takes none just now.
    bool submitScore(GameStat* stat);
    void redraw();

    void addTailAnchor(BaseBeatAnchor* anchor);
    /// Detaches the last note of the chain; null when this note has no follower.
    Ref<BaseBeatAnchor> removeTailAnchor();

    Image3D* picture() const { return _anchor; }
    double elapseDuration() const { return _elapseDuration; }
    unsigned totalCounter() const { return _totalCounter; }
    unsigned pressCounter() const { return _pressCounter; }
    bool isLongBeat() const { return _isLongBeat; }
    bool isComplete() const { return _pressCounter >= _totalCounter; }
    /// The hits still to make; a long note needs only its first.
    unsigned numMissing() const;
    double longBeatProgression() const;
    /// Whether the note can still be hit.
    bool isActivated() const { return _isActivated; }
    void setActivated(bool isActivated);

    int trackIndex = 0;
    /// Seconds by which the note starts ahead on its lane.
    double delay = 0;
    /// Its freeze has been counted as a mistake, which happens once however many steps the freeze lasts.
    bool hasCostMistake = false;
    Weak<BaseBeatAnchor> originalAnchor;
    Weak<BaseBeatAnchor> chordAnchor;

private:
    /// Calls `visit(picture, share of the depth)` for each picture that exists and is visible.
    template <class Visit>
    void forEachShown(Visit visit);
    int collideLongBeat(bool isPressed);
    /// Notes what the finger does, and answers `status`.
    int withPress(bool hasPressOrHold, int status);
    Texture* chooseTexture() const;
    Texture* remainTexture(unsigned remaining) const;

    Ref<Image3D> _anchor;
    Ref<DisplayObject> _anchorShadow;
    Ref<SimpleImageScale3> _longProlongAnchor;
    Ref<SimpleImageScale3> _unlimitedProlongAnchor;
    Ref<DisplayObject> _prolongShadow;
    /// The trail in use, if any.
    SimpleImageScale3* _prolongAnchor = nullptr;
    /// The pictures' parents, which are what goes onto the layers.
    std::vector<Ref<DisplayObjectContainer>> _containers;

    BeatTextures _texturesRelease;
    BeatTextures _texturesPress;
    BeatTextures _texturesRemain;
    Ref<Texture> _textureWrong;

    double _elapseDuration = 0;
    double _actualTouchDuration = 0;
    double _startTouchDuration = 0;
    double _endTouchDuration = 0;
    double _actualStayDuration = 0;
    unsigned _totalCounter = 1;
    unsigned _pressCounter = 0;
    double _scoreUnit = 0;

    double _fromAlpha = 1;
    double _toAlpha = 1;
    double _velocityAlpha = 0;

    bool _isLongBeat = false;
    double _startPressDuration = 0;
    double _longBeatHoldDuration = 0;

    bool _hasChanged = false;
    bool _hasPressOrHold = false;
    bool _isActivated = true;
    int _status = COMING_BEAT;
    Ref<BaseBeatAnchor> _next;
};

} // namespace cadenzo
