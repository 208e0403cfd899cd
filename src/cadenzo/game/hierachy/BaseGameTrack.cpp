/*
 * Runs one lane: its notes, its key and the feedback to a press. In a step, update() moves the
 * notes, reads the key, lets checkCollide() settle statuses, hits and removals, and then shows a
 * hit or a mistake. setup(), setupEndPoint() and setupGrow() must be called in that order, since
 * each uses what the earlier ones stored. The notes are kept in the order in which they were
 * added, and checkCollide() relies on the oldest coming first.
 */
#include "cadenzo/game/hierachy/BaseGameTrack.h"

#include "cadenzo/game/CoreScript.h"
#include "cadenzo/game/hierachy/Placement.h"
#include "platform/tween/Tweener.h"
#include "vantor/game/recorders/IKeyRecorder.h"
#include "vantor/game/shapes/FrameCollection2D.h"
#include "vantor/game/shapes/PreventDispatcher.h"

#include <algorithm>

namespace cadenzo {

namespace {

using Note = BaseBeatAnchor;

constexpr double GLOW_ALPHA = 0.999;
constexpr double GLOW_FADE_SECONDS = 0.75;
constexpr double JOLT_DISTANCE = 10;
constexpr double JOLT_SECONDS = 0.15;
constexpr double GLOW_OPENING_SECONDS = 0.4;
constexpr double END_POINT_DEPTH = 0.95;
/// An unlimited note asks for this many hits; the rest are a bonus.
constexpr unsigned UNLIMITED_MIN_HITS = 3;

// The counter's getter and setter are member pointers, so that applyHit() treats the judgements
// alike.
struct Judgement {
    int bit;
    const char* text;
    unsigned (GameStat::*count)() const;
    void (GameStat::*setCount)(unsigned);
};

// Must have a row for every bit of INTERACT_BEAT, because applyHit() uses the row it finds without
// checking that there is one.
constexpr Judgement JUDGEMENTS[] = {
    {Note::OK_BEAT, "OK", &GameStat::totalOK, &GameStat::setTotalOK},
    {Note::NICE_BEAT, "Nice", &GameStat::totalNice, &GameStat::setTotalNice},
    {Note::PERFECT_BEAT, "Perfect", &GameStat::totalPerfect, &GameStat::setTotalPerfect},
};

} // namespace

BaseGameTrack::BaseGameTrack(ITimer* timer, CoreScript* script, IKeyRecorder* recorder, std::uint32_t keycode,
                             ICoordination* coordination, IBasePlane* graphicsDisplayAt,
                             DisplayObjectContainer* beatsDisplayAt, DisplayObjectContainer* prolongDisplayAt,
                             DisplayObjectContainer* shadowDisplayAt, BaseGameMode* gameMode, GameStat* stat)
    : SimpleGameObject(timer, script, coordination, graphicsDisplayAt), _play(script), _recorder(recorder),
      _keycode(keycode), _beatsDisplayAt(beatsDisplayAt), _prolongDisplayAt(prolongDisplayAt),
      _shadowDisplayAt(shadowDisplayAt), _gameMode(gameMode), _stat(stat) {}

void BaseGameTrack::setup(DisplayObject* track, Vector3D from, Vector3D to, double actualtrackDuration) {
    _from = from;
    _to = to;
    _actualTrackDuration = actualtrackDuration;
    _velocity = {to.x - from.x, to.y - from.y, to.z - from.z};
    _velocity.scaleBy(1 / actualtrackDuration);
    _track = addWrapped(track);
}

void BaseGameTrack::setupEndPoint(double actualTouchDuration, DisplayObject* endPoint) {
    // Written as a negation so that NaN is refused too, along with a touch time equal to the track
    // duration.
    if (!(actualTouchDuration < _actualTrackDuration)) {
        throw Error("Beware of too large touch / track duration.");
    }
    _actualTouchDuration = actualTouchDuration;
    _touch = travel(_from, _velocity, actualTouchDuration);
    // The end point takes the note's x and y at the touch time, but only 0.95 of the depth covered
    // by then.
    _touch.z = _from.z + _velocity.z * actualTouchDuration * END_POINT_DEPTH;
    _endPoint = endPoint;
    placeAt(endPoint, _touch);
    addGraphic(endPoint);
}

void BaseGameTrack::setupGrow(DisplayObject* interactGrow, DisplayObject* mistakeGrow) {
    _interactGrow = addWrapped(interactGrow);
    _interactGrow->setAlpha(0);
    _mistakeGrow = mistakeGrow;
    placeAt(mistakeGrow, _from);
    mistakeGrow->setAlpha(0);
    addGraphic(mistakeGrow);

    // The tweens are built once, stopped, and restarted by showPressFeedback(). The jolt starts 10
    // units off and returns to the lane's place.
    _mistakeTween = Tweener::fromTo(this, JOLT_SECONDS, {{"trackX", _from.x + JOLT_DISTANCE}}, {{"trackX", _from.x}});
    _hitTween = Tweener::fromTo(this, GLOW_OPENING_SECONDS, {{"trackScaleX", 0}}, {{"trackScaleX", 1}},
                                {.ease = easing::elasticOut});
    _mistakeTween->stop();
    _hitTween->stop();
    // Puts the lane at rest, whatever start value the tweens have applied.
    setTrackX(_from.x);
}

// The picture keeps its own x and y inside the container, which stands at the start of the lane.
// The start must therefore be known before this is called.
Ref<Sprite> BaseGameTrack::addWrapped(DisplayObject* picture) {
    placeAt(picture, {picture->x(), picture->y(), _from.z});
    Ref<Sprite> container = PreventDispatcher::wrap(picture, PreventDispatcher::PREVENT_RESIZE_EVENTS);
    placeAt(container, _from);
    addGraphic(container);
    return container;
}

void BaseGameTrack::addBeat(Note* beat, double diffDuration) {
    if (std::ranges::find(_beats, beat, &Ref<Note>::get) != _beats.end()) {
        throw Error();
    }
    // init() resets the note's clock and place, so it comes before the catch-up, which moves a
    // note that is added late to where it should be by now.
    beat->init(_from);
    if (diffDuration > 0) {
        advance(beat, diffDuration);
    }
    _beats.emplace_back(beat);
    beat->onAdded(_beatsDisplayAt, _prolongDisplayAt, _shadowDisplayAt);
}

void BaseGameTrack::expireAllUnhitBeats() {
    // The pop comes last, so that the list's reference keeps the note alive through both calls.
    for (; hasBeats(); _beats.pop_back()) {
        countMisses(_beats.back());
        removeBeat(_beats.back());
    }
}

bool BaseGameTrack::update() {
    SimpleGameObject::update();
    _hasBeatInteraction = false;
    // The key is read and the notes are checked even while they stand still, so that a press can
    // reach applyHit() and end a freeze.
    if (_play->areNotesMoving()) {
        for (Note* beat : _beats) {
            advance(beat, _timer->frameDuration());
        }
    }

    // A key that went down and up again within the step still counts as pressed.
    if (_recorder->isPressed(_keycode)) {
        onPress();
    } else if (_recorder->isHold(_keycode)) {
        onHold();
    } else {
        onRelease();
    }
    checkCollide();

    // A fresh press that hit nothing counts as a mistake. A held or released key lets the glows
    // fade.
    if (_isPressed) {
        showPressFeedback(_hasBeatInteraction);
    } else {
        fadeGlows();
    }
    return true;
}

void BaseGameTrack::onPress() {
    _isPressed = true;
    _isHolded = false;
}

void BaseGameTrack::onHold() {
    _isPressed = false;
    _isHolded = true;
}

void BaseGameTrack::onRelease() {
    _isPressed = _isHolded = false;
}

void BaseGameTrack::advance(Note* beat, double seconds) const {
    beat->animate(seconds, travel({}, _velocity, seconds));
}

// A hit is held back until the loop ends, so that one press scores on at most one note of the
// lane. The other statuses take effect at once.
void BaseGameTrack::checkCollide() {
    Note* hit = nullptr;
    for (Note* beat : _beats) {
        const int status = beat->setStatus(
            _play, beat->collideStatus(_play, _gameMode, _actualTrackDuration, _isPressed, _isPressed || _isHolded));
        if (status == Note::COMING_BEAT) {
            // The notes behind this one are taken to be still further from their windows.
            break;
        }
        if ((status & Note::INTERACT_BEAT) != 0) {
            hit = hit ? settleHit(hit, beat) : beat;
        } else if (status == Note::CURRENT_BEAT) {
            _play->setFirstCurrentAnchor(beat);
        } else {
            updateStatus(beat, status);
        }
    }
    if (hit) {
        updateStatus(hit, hit->status());
    }

    // Also removes a note that applyHit() has just marked as expired. Its misses need no counting,
    // because it is complete.
    std::erase_if(_beats, [this](Note* beat) {
        const bool isExpired = beat->status() == Note::EXPIRE_BEAT;
        if (isExpired) {
            removeBeat(beat);
        }
        return isExpired;
    });
}

// The older note wins, unless it is a long one and the newer is at least as close to its touch
// time. With a touch time of 1.5, a long note at 1.9 loses to a note at 1.45. The loser becomes
// current again and takes no hit in this step.
Note* BaseGameTrack::settleHit(Note* older, Note* newer) const {
    const auto distance = [this](const Note* beat) { return std::abs(beat->elapseDuration() - _actualTouchDuration); };
    const bool olderWins = !older->isLongBeat() || distance(older) < distance(newer);
    (olderWins ? newer : older)->setStatus(_play, Note::CURRENT_BEAT);
    return olderWins ? older : newer;
}

void BaseGameTrack::updateStatus(Note* beat, int status) {
    // Expiry comes before the test for activation, because a deactivated note must still have its
    // misses counted. That test in turn keeps a late deactivated note from freezing the play.
    if (status == Note::EXPIRE_BEAT) {
        countMisses(beat);
    } else if (!beat->isActivated()) {
        return;
    } else if (status == Note::FREEZE_BEAT) {
        freezeOn(beat);
    } else if (status == Note::MISS_BEAT) {
        beat->setActivated(false);
        // The linked note is given up together with the missed one.
        if (Note* related = beat->originalAnchor ? beat->originalAnchor : beat->chordAnchor) {
            related->setActivated(false);
        }
    } else if ((status & Note::INTERACT_BEAT) != 0) {
        applyHit(beat, status);
    }
}

void BaseGameTrack::countMisses(const Note* beat) {
    // With 10 hits asked and 4 made, the 6 left go to the unlimited misses. With only 2 made, the
    // 8 left are ordinary misses.
    if (!beat->isLongBeat() && beat->totalCounter() > UNLIMITED_MIN_HITS &&
        beat->pressCounter() >= UNLIMITED_MIN_HITS) {
        _stat->setTotalUnlimitedMiss(_stat->totalUnlimitedMiss() + beat->numMissing());
    } else {
        _stat->setTotalMiss(_stat->totalMiss() + beat->numMissing());
    }
}

void BaseGameTrack::freezeOn(Note* beat) {
    if (_play->isCompleted() || (_play->isFreezed() && !_play->isJustFreeze())) {
        return;
    }
    // The freeze comes first: it looks at the combo that the mistake is about to end.
    _play->freezeGameplay();
    if (!std::exchange(beat->hasCostMistake, true)) {
        showPressFeedback(false);
    }
}

void BaseGameTrack::applyHit(Note* beat, int status) {
    _play->unfreezeGameplay();
    const bool isCounted = beat->submitScore(_stat);
    const Judgement& judgement =
        *std::ranges::find_if(JUDGEMENTS, [status](const Judgement& row) { return (status & row.bit) != 0; });
    _play->createEffectRenderer(this, judgement.text);
    // A long note that is held gets its effect in every step, but the counter rises only when
    // submitScore() has taken a hit.
    if (isCounted) {
        (*_stat.*judgement.setCount)((*_stat.*judgement.count)() + 1);
    }
    _hasBeatInteraction = true;

    if (beat->isComplete()) {
        // Marked as expired, the note leaves in the sweep at the end of checkCollide(). Otherwise
        // it glides on, deactivated, until its time runs out.
        if (_gameMode->removeBeatOnComplete) {
            beat->setStatus(_play, Note::EXPIRE_BEAT);
        }
        beat->setActivated(false);
    }
}

// Leaves the note in _beats; the caller takes it out.
void BaseGameTrack::removeBeat(Note* beat) {
    // Off the lanes it must not keep the turn from the notes that follow.
    beat->setActivated(false);
    beat->onRemoved();
    _gameMode->recycleBeatAnchor(beat);
}

// Also records the action in the statistics, so each call counts as one hit or one mistake.
void BaseGameTrack::showPressFeedback(bool isHit) {
    _stat->recordUserAction(isHit);
    if (!isHit) {
        _hitTween->stop();
        _mistakeTween->restart();
        _mistakeGrow->setAlpha(GLOW_ALPHA);
    } else if (!_gameMode->useShapeOnInteractive) {
        // Stopping a jolt halfway would leave the lane askew.
        _mistakeTween->stop();
        setTrackX(_from.x);
        _hitTween->restart();
        _interactGrow->setAlpha(GLOW_ALPHA);
    }
}

void BaseGameTrack::fadeGlows() {
    // The mistake glow waits until the hit glow is gone. A full glow takes 0.75 seconds to fade.
    DisplayObject* glow = _interactGrow->alpha() > 0 ? _interactGrow.get() : _mistakeGrow.get();
    glow->setAlpha(glow->alpha() - GLOW_ALPHA / GLOW_FADE_SECONDS * _timer->frameDuration());
}

void BaseGameTrack::setTrackX(double x) {
    _track->setX(x);
    _endPoint->setX(x);
    _mistakeGrow->setX(x);
    _interactGrow->setX(x);
}

// The names must match those that setupGrow() gives to the tweens; others go to the base class.
double BaseGameTrack::property(std::string_view name) const {
    if (name == "trackX") {
        return trackX();
    }
    return name == "trackScaleX" ? trackScaleX() : Tweenable::property(name);
}

void BaseGameTrack::setProperty(std::string_view name, double value) {
    if (name == "trackX") {
        setTrackX(value);
    } else if (name == "trackScaleX") {
        setTrackScaleX(value);
    } else {
        Tweenable::setProperty(name, value);
    }
}

} // namespace cadenzo
