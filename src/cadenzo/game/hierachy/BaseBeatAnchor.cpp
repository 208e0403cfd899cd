/*
 * Moves a note, works out what a press does to it, counts its hits and picks its picture. A set-up
 * call fixes the hit window and the number of hits, and init() then makes the note fresh. In a
 * step, animate() advances the note's own clock, collideStatus() compares that clock with the
 * window and proposes a status, and the caller stores it with setStatus() and counts hits with
 * submitScore(). Changes of look are gathered in _hasChanged and drawn by a later animate().
 */
#include "cadenzo/game/hierachy/BaseBeatAnchor.h"

#include "cadenzo/game/CoreScript.h"
#include "cadenzo/game/hierachy/Placement.h"
#include "vantor/game/shapes/PreventDispatcher.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr double PERFECT_DISTANCE = 0.072;
constexpr double NICE_DISTANCE = 0.13;
/// Half a step: a window opens in the step that is nearest to its edge.
constexpr double WINDOW_LEAD = 0.01;
// Seconds that a note stays on beyond the track duration and the length of its window.
constexpr double EXPIRY_MARGIN = 0.2;
/// Holding a long note for this share of its length completes it.
constexpr double LONG_BEAT_HOLD_SHARE = 0.65;
/// A note and its trail float above their shadows, at this share of the depth.
constexpr double FLOATING_DEPTH = 0.9;
// Notes of up to this many hits have a picture for each count. Larger ones share one picture, and
// remainTexture() has no entry for them.
constexpr unsigned MAX_COUNTED_HITS = 3;

bool isShown(const DisplayObject* picture) {
    return picture && picture->visible();
}

Texture* firstPresent(const BeatTextures& textures, std::initializer_list<std::uint32_t> slots) {
    for (const std::uint32_t slot : slots) {
        if (textures[slot]) {
            return textures[slot];
        }
    }
    return nullptr;
}

} // namespace

// Early and late count alike: 0.1 seconds off either way is NICE_BEAT, and 0.2 is OK_BEAT. There
// is no miss here, because collideStatus() has already checked the window.
int BaseBeatAnchor::judge(double distance) {
    distance = std::abs(distance);
    if (distance <= PERFECT_DISTANCE) {
        return PERFECT_BEAT;
    }
    return distance <= NICE_DISTANCE ? NICE_BEAT : OK_BEAT;
}

BaseBeatAnchor::BaseBeatAnchor(Image3D* anchor, BeatTextures release, Texture* wrong, BeatTextures press,
                               BeatTextures remain, DisplayObject* anchorShadow, SimpleImageScale3* longProlong,
                               SimpleImageScale3* unlimitedProlong, DisplayObject* prolongShadow)
    : _anchor(anchor), _anchorShadow(anchorShadow), _longProlongAnchor(longProlong),
      _unlimitedProlongAnchor(unlimitedProlong), _prolongShadow(prolongShadow), _texturesRelease(std::move(release)),
      _texturesPress(std::move(press)), _texturesRemain(std::move(remain)), _textureWrong(wrong) {
    // Each picture gets a parent of its own. setScale() reaches the picture as that parent's first
    // child, and onAdded() puts the parent, not the picture, onto a layer.
    for (DisplayObject* picture :
         std::initializer_list<DisplayObject*>{anchor, anchorShadow, longProlong, unlimitedProlong, prolongShadow}) {
        if (picture) {
            _containers.emplace_back(PreventDispatcher::wrap(picture));
        }
    }
}

// Skips whatever setDisplay() has hidden, so a hidden picture is not moved, faded or put onto a
// layer. Of the two trails it visits the one in _prolongAnchor.
template <class Visit>
void BaseBeatAnchor::forEachShown(Visit visit) {
    const std::pair<DisplayObject*, double> pictures[] = {
        {_anchor, FLOATING_DEPTH}, {_prolongAnchor, FLOATING_DEPTH}, {_anchorShadow, 1}, {_prolongShadow, 1}};
    for (const auto& [picture, depthShare] : pictures) {
        if (isShown(picture)) {
            visit(picture, depthShare);
        }
    }
}

// The long trail wins if both are wanted. Call this before setTappingBeat() or setLongBeat(),
// which size the trail chosen here.
void BaseBeatAnchor::setDisplay(bool hasLongProlongAnchor, bool hasUnlimitedProlongAnchor, bool hasAnchorShadow,
                                bool hasProlongShadow) {
    const std::pair<DisplayObject*, bool> pictures[] = {
        {_longProlongAnchor, hasLongProlongAnchor},
        {_unlimitedProlongAnchor, hasUnlimitedProlongAnchor && !hasLongProlongAnchor},
        {_anchorShadow, hasAnchorShadow},
        {_prolongShadow, hasProlongShadow},
    };
    for (const auto& [picture, isWanted] : pictures) {
        if (picture) {
            picture->setVisible(isWanted);
        }
    }
    if (hasLongProlongAnchor || hasUnlimitedProlongAnchor) {
        _prolongAnchor = hasLongProlongAnchor ? _longProlongAnchor : _unlimitedProlongAnchor;
    }
}

// The speed is in alpha per second: the defaults give (0.75 - 0.05) / 0.35 = 2. init() applies the
// start value, and animate() raises it up to the end value.
void BaseBeatAnchor::setFadeIn(double from, double to, double fadeInAlphaDuration) {
    _fromAlpha = from;
    _toAlpha = to;
    _velocityAlpha = (to - from) / fadeInAlphaDuration;
}

void BaseBeatAnchor::setScale(double scale) {
    _anchor->setScaleX(_anchor->scaleX() * scale);
    _anchor->setScaleY(_anchor->scaleY() * scale);
    for (const auto& container : _containers) {
        if (DisplayObject* picture = container->getChildAt(0); picture != _anchor.get()) {
            picture->setScale(scale);
        }
    }
}

// With a touch time of 1.5, delta1 of 0.2 and delta2 of 0.3, the window runs from 1.3 to 1.8.
void BaseBeatAnchor::setBeat(unsigned numBeats, double actualTouchDuration, double actualStayDuration, double delta1,
                             double delta2, double scoreUnit) {
    _isLongBeat = false;
    _totalCounter = numBeats;
    _actualTouchDuration = actualTouchDuration;
    _actualStayDuration = actualStayDuration;
    _startTouchDuration = actualTouchDuration - delta1;
    _endTouchDuration = actualTouchDuration + delta2;
    _scoreUnit = scoreUnit;
}

void BaseBeatAnchor::setTappingBeat(unsigned numBeats, double height, double startTouchDuration,
                                    double actualStayDuration, double endTouchDuration, double delta1, double delta2,
                                    double scoreUnit) {
    if (scoreUnit <= 0) {
        throw Error("No Score");
    }
    for (DisplayObject* trail : std::initializer_list<DisplayObject*>{_prolongAnchor, _prolongShadow}) {
        if (trail) {
            trail->setHeight(height);
            trail->alignPivot(HAlign::Center, VAlign::Bottom);
        }
    }
    // setBeat() clears _isLongBeat and sets the late edge, so both are adjusted after it. A tapped
    // note keeps half of delta2, while a long one stays open until delta2 past the end of its
    // trail.
    setBeat(numBeats, startTouchDuration, actualStayDuration, delta1, 0.5 * delta2, scoreUnit);
    _isLongBeat = actualStayDuration == 0;
    if (_isLongBeat) {
        _endTouchDuration = endTouchDuration + delta2;
    }
}

void BaseBeatAnchor::setLongBeat(double height, double startTouchDuration, double actualStayDuration,
                                 double endTouchDuration, double delta1, double delta2, double score) {
    // One hit for each 0.05 seconds of the share to be held: a trail of 0.5 seconds gives 0.325 /
    // 0.05 = 6.5, cut to 6 hits.
    const unsigned numBeats =
        toUint32((endTouchDuration - startTouchDuration) * LONG_BEAT_HOLD_SHARE / LONG_BEAT_DURATION);
    // The 1 only satisfies the check for a score; the real points per hit follow. They are rounded
    // down, so a score of 100 over 6 hits gives 16 each and 96 in all.
    setTappingBeat(numBeats, height, startTouchDuration, actualStayDuration, endTouchDuration, delta1, delta2, 1);
    _scoreUnit = toUint32(score / numBeats);
}

// Does not restore the stay time, which animate() uses up, so a note with a stay needs its set-up
// call again before it is reused. The note picture is made visible before the calls that skip
// hidden ones.
void BaseBeatAnchor::init(Vector3D position) {
    _isActivated = true;
    _status = COMING_BEAT;
    _pressCounter = 0;
    _startPressDuration = _longBeatHoldDuration = 0;
    _hasPressOrHold = hasCostMistake = false;

    _anchor->setColor(0xFFFFFF);
    _anchor->setVisible(true);
    moveTo(0, position);
    forEachShown([this](DisplayObject* picture, double) { picture->setAlpha(_fromAlpha); });
    redraw();
}

void BaseBeatAnchor::onAdded(DisplayObjectContainer* beatAnchorParent, DisplayObjectContainer* prolongAnchorParent,
                             DisplayObjectContainer* shadowParent) {
    forEachShown([&](DisplayObject* picture, double) {
        DisplayObjectContainer* layer = picture == _anchor.get()    ? beatAnchorParent
                                        : picture == _prolongAnchor ? prolongAnchorParent
                                                                    : shadowParent;
        layer->addChildAt(picture->parent(), 0);
    });
}

void BaseBeatAnchor::onRemoved() {
    for (const auto& container : _containers) {
        container->removeFromParent();
    }
}

// During a stay the note's clock stands still, so a tap is judged as at the touch time however
// long the stay lasts. The note picture waits while the trail and shadows glide on.
void BaseBeatAnchor::animate(double diffDuration, Vector3D diff) {
    const bool isStaying = _actualStayDuration > 0 && _elapseDuration >= _actualTouchDuration;
    if (isStaying) {
        _actualStayDuration -= diffDuration;
    } else {
        _elapseDuration += diffDuration;
    }

    forEachShown([&](DisplayObject* picture, double) {
        if (isStaying && picture == _anchor.get()) {
            return;
        }
        const Vector3D place = placeOf(picture);
        placeAt(picture, {place.x + diff.x, place.y + diff.y, place.z + diff.z * FLOATING_DEPTH});
        if (picture->alpha() < _toAlpha) {
            picture->setAlpha(std::min(picture->alpha() + _velocityAlpha * diffDuration, _toAlpha));
        }
    });
    // Presses and hits noted since the last call show up here, with one change of texture however
    // many there were.
    if (_hasChanged) {
        redraw();
    }
}

void BaseBeatAnchor::moveTo(double duration, Vector3D position) {
    _elapseDuration = duration;
    forEachShown([&](DisplayObject* picture, double depthShare) {
        placeAt(picture, {position.x, position.y, position.z * depthShare});
    });
}

// The order of the checks decides. Expiry, earliness and completion come before lateness, and
// lateness before the test for a deactivated note, so that a note past its window is reported as
// late even if it can no longer be hit.
int BaseBeatAnchor::collideStatus(CoreScript* script, const BaseGameMode* gameMode, double trackDuration,
                                  bool isPressed, bool isPressedOrHolded) {
    if (_status == EXPIRE_BEAT) {
        return EXPIRE_BEAT;
    }
    if (_elapseDuration + WINDOW_LEAD < _startTouchDuration) {
        return withPress(false, COMING_BEAT);
    }
    // With a track of 2 seconds and a window of 0.5, the note expires once its clock passes 2.7.
    if (_elapseDuration > trackDuration + (_endTouchDuration - _startTouchDuration) + EXPIRY_MARGIN) {
        return withPress(false, EXPIRE_BEAT);
    }
    if (isComplete()) {
        return COMPLETE_BEAT;
    }

    const bool isLate = _actualStayDuration <= 0 && _elapseDuration > _endTouchDuration;
    // In the new mode a late note freezes the play, but a press in this very step goes on to be
    // judged, which is how the freeze can end. In the other mode the note is simply missed.
    if (isLate && !(gameMode->isNewMode && isPressed)) {
        return withPress(false, gameMode->isNewMode ? FREEZE_BEAT : MISS_BEAT);
    }
    if (!isLate && !_isActivated) {
        return withPress(isPressedOrHolded && !isPressed, MISS_BEAT);
    }
    // In the new mode a press belongs to the play's first current note. The others answer
    // CURRENT_BEAT, and a frozen note need not wait.
    const bool waitsForItsTurn = gameMode->isNewMode && _status != FREEZE_BEAT && script->firstCurrentAnchor() != this;
    if (waitsForItsTurn) {
        return CURRENT_BEAT;
    }

    if (!isPressedOrHolded) {
        return withPress(false, CURRENT_BEAT);
    }
    if (_isLongBeat) {
        return collideLongBeat(isPressed);
    }
    // A tap note needs a fresh press; a key that is merely held leaves it current. With a touch
    // time of 1.5, a press at 1.6 is 0.1 off and so NICE_BEAT.
    return isPressed ? withPress(true, judge(_elapseDuration - _actualTouchDuration)) : CURRENT_BEAT;
}

// The first press is judged like a tap. submitScore() then records its start and sets
// _hasPressOrHold, which later steps read as a continued hold. Letting go clears that flag through
// withPress(), but the start time remains and tells a second press from the first.
int BaseBeatAnchor::collideLongBeat(bool isPressed) {
    if (isPressed && _startPressDuration > 0) {
        // It was let go, and cannot be taken up again.
        setActivated(false);
        return CURRENT_BEAT;
    }
    if (_hasPressOrHold) {
        // LONG_BEAT has the same value as COMING_BEAT. The sum is 1026, so a coming note must be
        // recognised by equality with 1024 and not by its bit.
        return OK_BEAT | LONG_BEAT;
    }
    return isPressed ? judge(_elapseDuration - _actualTouchDuration) : CURRENT_BEAT;
}

// A change stays noted until redraw(), even if the finger's state flips back before then.
int BaseBeatAnchor::withPress(bool hasPressOrHold, int status) {
    _hasChanged = _hasChanged || hasPressOrHold != _hasPressOrHold;
    _hasPressOrHold = hasPressOrHold;
    return status;
}

int BaseBeatAnchor::setStatus(CoreScript* script, int value) {
    // The statistics are told before the new value is stored, so status() still gives COMING_BEAT
    // during that call.
    if (_status == COMING_BEAT && value != COMING_BEAT) {
        script->statResult()->interpreteCurrentBeat(this);
    }
    return _status = value;
}

bool BaseBeatAnchor::submitScore(GameStat* stat) {
    if (isComplete()) {
        return false;
    }
    _hasChanged = true;
    if (_isLongBeat) {
        _hasPressOrHold = true;
        if (_startPressDuration == 0) {
            _startPressDuration = _elapseDuration;
        }
        _longBeatHoldDuration = _elapseDuration - _startPressDuration;
        // The first hit counts at once. With one hit made, a hold of 0.03 seconds gives 1 > 0 and
        // nothing is counted, and at 0.06 it gives 1 > 1, so the second hit counts. A call adds at
        // most one hit.
        if (_pressCounter > toUint32(_longBeatHoldDuration / LONG_BEAT_DURATION)) {
            return false;
        }
    }
    ++_pressCounter;
    stat->addScore(_scoreUnit);
    return true;
}

// A missing picture leaves the previous one in place.
void BaseBeatAnchor::redraw() {
    if (Texture* texture = chooseTexture()) {
        _anchor->setTexture(texture);
    }
    _hasChanged = false;
}

Texture* BaseBeatAnchor::chooseTexture() const {
    // A note that takes no hits shows the picture for wrong notes. Returning here also keeps the
    // division below from a zero count.
    if (_totalCounter == 0) {
        return _textureWrong;
    }
    const bool isBeingHit = _hasPressOrHold && (_status & INTERACT_BEAT) != 0;
    const BeatTextures& textures = isBeingHit ? _texturesPress : _texturesRelease;
    if (_isLongBeat) {
        const double held = static_cast<double>(_pressCounter) / _totalCounter;
        // Each comparison adds 0 or 1 to the slot. With 7 of 13 hits the share is about 0.54,
        // which passes two of them and gives TEXTURE_BEAT_LONG_2.
        return textures[TEXTURE_BEAT_LONG_0 + (held > 0) + (held > 0.3) + (held > 0.9)];
    }
    if (_totalCounter > MAX_COUNTED_HITS) {
        return textures[TEXTURE_BEAT_UNLIMITED];
    }

    const unsigned remaining = numMissing();
    if (Texture* spent = textures[remaining == 0 ? TEXTURE_BEAT_INACTIVE : TEXTURE_BEAT_EXPIRE];
        spent && !_isActivated) {
        return spent;
    }
    if (Texture* partlyHit = remainTexture(remaining)) {
        return partlyHit;
    }
    if (remaining == 0) {
        return firstPresent(textures, {TEXTURE_BEAT_INACTIVE, TEXTURE_BEAT_ZERO, TEXTURE_BEAT_SINGLE});
    }
    // One to three hits left lead to the single, double and triple slots. The return for larger
    // notes above keeps this from running past them.
    return textures[TEXTURE_BEAT_ZERO + remaining];
}

Texture* BaseBeatAnchor::remainTexture(unsigned remaining) const {
    if (_texturesRemain.empty() || remaining == _totalCounter) {
        return nullptr;
    }
    // The slots of a note count down to the one for no hits left.
    constexpr RemainSlot FULLY_HIT[] = {TEXTURE_BEAT1_0, TEXTURE_BEAT2_0, TEXTURE_BEAT3_0};
    // A note of three hits with one left gives slot 2 - 1 = 1, TEXTURE_BEAT3_1. The count must be
    // from 1 to 3, which chooseTexture() ensures, and a list that is not empty must hold every
    // slot.
    return _texturesRemain[FULLY_HIT[_totalCounter - 1] - remaining];
}

void BaseBeatAnchor::addTailAnchor(BaseBeatAnchor* anchor) {
    if (_next) {
        _next->addTailAnchor(anchor);
    } else {
        _next = anchor;
    }
}

// Recurses to the note whose follower is the last one and gives up its reference to that follower.
Ref<BaseBeatAnchor> BaseBeatAnchor::removeTailAnchor() {
    return _next && _next->_next ? _next->removeTailAnchor() : std::exchange(_next, nullptr);
}

unsigned BaseBeatAnchor::numMissing() const {
    const unsigned needed = _isLongBeat ? 1 : _totalCounter;
    // The smaller of the two is subtracted because the counts are unsigned: a long note with 13
    // hits made gives 1 - 1 = 0 and does not wrap around.
    return needed - std::min(needed, _pressCounter);
}

// A hold of 0.325 seconds on a note of 13 hits is 6.5 / 13, or half.
double BaseBeatAnchor::longBeatProgression() const {
    return std::min(_longBeatHoldDuration / LONG_BEAT_DURATION / _totalCounter, 1.0);
}

void BaseBeatAnchor::setActivated(bool isActivated) {
    _isActivated = isActivated;
    _hasChanged = true;
}

} // namespace cadenzo
