#pragma once

#include "cadenzo/game/hierachy/BaseBeatAnchor.h"
#include "vantor/game/objects/SimpleGameObject.h"

namespace platform {
class Animation;
}

namespace vantor {
class IKeyRecorder;
}

namespace cadenzo {

/// A lane: one column of the play field. In every logic step it moves its notes, reads its key, and applies what the
/// notes make of that: a hit, a freeze, a miss, or a mistake when a press had nothing to hit.
///
/// Tweenable by "trackX" and "trackScaleX".
class BaseGameTrack : public SimpleGameObject, public Tweenable {
public:
    BaseGameTrack(ITimer* timer, CoreScript* script, IKeyRecorder* recorder, std::uint32_t keycode,
                  ICoordination* coordination, IBasePlane* graphicsDisplayAt, DisplayObjectContainer* beatsDisplayAt,
                  DisplayObjectContainer* prolongDisplayAt, DisplayObjectContainer* shadowDisplayAt,
                  BaseGameMode* gameMode, GameStat* stat);

    /// The three steps of the set-up, in their order. Notes travel from `from` to `to` in `actualtrackDuration`.
    void setup(DisplayObject* track, Vector3D from, Vector3D to, double actualtrackDuration);
    void setupEndPoint(double actualTouchDuration, DisplayObject* endPoint);
    void setupGrow(DisplayObject* interactGrow, DisplayObject* mistakeGrow);

    Vector3D from() const { return _from; }
    Vector3D to() const { return _to; }
    /// Where notes are to be hit.
    Vector3D touch() const { return _touch; }
    DisplayObject* endPoint() const { return _endPoint; }
    /// Oldest first.
    const std::vector<Ref<BaseBeatAnchor>>& beats() const { return _beats; }
    bool hasBeats() const { return !_beats.empty(); }

    /// The note starts `diffDuration` seconds on its way.
    void addBeat(BaseBeatAnchor* beat, double diffDuration);
    /// Empties the lane; what its notes still needed counts as missed.
    void expireAllUnhitBeats();
    bool update() override;

    /// Where the lane's pictures are; a mistake jolts them.
    double trackX() const { return _track->x(); }
    void setTrackX(double x);
    /// How far the glow of a hit has opened.
    double trackScaleX() const { return _interactGrow->scaleX(); }
    void setTrackScaleX(double scale) { _interactGrow->setScaleX(scale); }
    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

private:
    Ref<Sprite> addWrapped(DisplayObject* picture);
    // The lane's touch in this step.
    void onPress();
    void onHold();
    void onRelease();
    void advance(BaseBeatAnchor* beat, double seconds) const;
    void checkCollide();
    /// A lane takes one hit in a step. Answers which of the two notes gets it.
    BaseBeatAnchor* settleHit(BaseBeatAnchor* older, BaseBeatAnchor* newer) const;
    void updateStatus(BaseBeatAnchor* beat, int status);
    void countMisses(const BaseBeatAnchor* beat);
    void freezeOn(BaseBeatAnchor* beat);
    void applyHit(BaseBeatAnchor* beat, int status);
    void removeBeat(BaseBeatAnchor* beat);
    void showPressFeedback(bool isHit);
    void fadeGlows();

    Weak<CoreScript> _play;
    Ref<IKeyRecorder> _recorder;
    std::uint32_t _keycode;
    Weak<DisplayObjectContainer> _beatsDisplayAt;
    Weak<DisplayObjectContainer> _prolongDisplayAt;
    Weak<DisplayObjectContainer> _shadowDisplayAt;
    Ref<BaseGameMode> _gameMode;
    Ref<GameStat> _stat;

    Vector3D _from;
    Vector3D _to;
    Vector3D _touch;
    Vector3D _velocity;
    double _actualTrackDuration = 0;
    double _actualTouchDuration = 0;

    Ref<Sprite> _track;
    Ref<DisplayObject> _endPoint;
    Ref<Sprite> _interactGrow;
    Ref<DisplayObject> _mistakeGrow;
    Ref<Animation> _hitTween;
    Ref<Animation> _mistakeTween;

    std::vector<Ref<BaseBeatAnchor>> _beats;
    /// In this step: the key went down; it was down already; a note was hit.
    bool _isPressed = false;
    bool _isHolded = false;
    bool _hasBeatInteraction = false;
};

} // namespace cadenzo
