/*
 * Plays the effects of one hit on a lane. Rings come from one pool shared by all lanes, while the
 * burst and the words are kept per lane, in a map keyed by the lane's address. The word also needs
 * one of the lane's four slots, chosen from the lane and timer step of the hit before, so the
 * choice has to be made once per hit and in the order of the hits.
 */
#include "cadenzo/game/HitEffects.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Positions.h"
#include "cadenzo/game/CoreScript.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "vantor/game/animation/GameJuggler.h"
#include "vantor/game/animation/GameMovieClip.h"
#include "vantor/game/coordination/BaseCoordination.h"
#include "vantor/game/particles/ParticleEmitter.h"
#include "vantor/game/planes/BasePlane.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr double RING_FPS = 20;
/// Hits on one lane that are fewer steps apart than this stack their words.
constexpr int STACKING_STEPS = 25;

std::vector<Ref<Texture>> ringFrames() {
    const FrameResource& art = FrameResource::instance();
    // Ten pictures at 20 a second make a ring last half a second.
    return {art.hitRing_texture_hit_ani1,  art.hitRing_texture_hit_ani3F, art.hitRing_texture_hit_ani3E,
            art.hitRing_texture_hit_ani3A, art.hitRing_texture_hit_ani3B, art.hitRing_texture_hit_ani3C,
            art.hitRing_texture_hit_ani3D, art.hitRing_texture_hit_ani4A, art.hitRing_texture_hit_ani4B,
            art.hitRing_texture_hit_ani5};
}

/// The word's picture and its size.
std::pair<Texture*, double> lookOf(std::string_view msg) {
    const FrameResource& art = FrameResource::instance();
    if (msg == "Perfect") {
        return {art.accuracy_texture_text_perfect, 0.4};
    }
    if (msg == "Nice") {
        return {art.accuracy_texture_text_nice, 0.35};
    }
    return {art.accuracy_texture_text_ok, 0.3};
}

double riseOf(int stackOffset) {
    // Slots 0 to 3 rise by 240, 290, 340 and 390, before the container's scale: at an end scale of
    // 0.4 the first climbs 96.
    return 240 + 50 * stackOffset;
}

/// A word rises at a slant, which from an outer lane would carry it off the screen.
void keepBetweenScreenEdges(DisplayObject* word) {
    const Rectangle bounds = word->bounds();
    const double screenWidth = Positions::SCALE_WIDTH() * Positions::SCALE();
    // A left edge at -30 moves the word 30 to the right, and a right edge 15 past the screen moves
    // it 15 to the left.
    word->setX(word->x() + std::max(0.0, -bounds.x) - std::max(0.0, bounds.right() - screenWidth));
}

} // namespace

void HitEffects::show(const BaseGameTrack* lane, std::string_view msg) {
    if (_script->gameMode()->useShapeOnInteractive) {
        showRing(lane);
    }
    showBurst(lane);
    showWord(lane, msg);
}

void HitEffects::showRing(const BaseGameTrack* lane) {
    auto free = std::ranges::find_if(_rings, [](const Ring& ring) { return !ring.clip->parent(); });
    if (free == _rings.end()) {
        // `insert` returns the new ring's place, so `free` stays usable even if the vector moves
        // its rings. The callback holds the clip, not the ring, for the same reason.
        free = _rings.insert(free, {make<GameMovieClip>(ringFrames(), RING_FPS, _script->juggler())});
        GameMovieClip* ring = free->clip;
        ring->loop = false;
        // It waits on the juggler for its next hit, because joining one allocates.
        ring->onCompleteFunc = [ring](Event&) {
            ring->pause();
            ring->removeFromParent();
        };
    }
    free->clip->play();
    _foreground->addChild(
        _script->gameMode()->applyShapeEffectTo(free->clip, lane->touch().x, lane->touch().y, free->growth));
}

void HitEffects::showBurst(const BaseGameTrack* lane) {
    Ref<ParticleEmitter>& burst = _lanes[lane].burst;
    if (!burst) {
        burst =
            make<ParticleEmitter>(_script->timer(), _script, make<BaseCoordination>(lane->touch().x, lane->touch().y),
                                  CoreScript::PLANE_TRACKS);
        burst->setSetting(_script->gameMode()->createVFXParticleSetting());
        burst->cacheVariateSource();
        burst->disposeOnComplete = false;
        _script->addGameObject(burst);
    }
    burst->reset();
}

void HitEffects::showWord(const BaseGameTrack* lane, std::string_view msg) {
    const auto [texture, startScale] = lookOf(msg);
    const int stackOffset = nextStackOffset(lane);
    Word& word = _lanes[lane].words[stackOffset];
    if (!word.picture) {
        word = createWord(texture, stackOffset);
    }
    word.picture->setTexture(texture);
    word.picture->readjustSize();
    word.picture->alignPivot(HAlign::Center, VAlign::Bottom);
    word.picture->setColor(0xFFFFFF);
    word.picture->setVisible(true);

    DisplayObject* container = word.picture->parent();
    container->setPosition(lane->touch().x * Positions::SCALE(), lane->touch().y * Positions::SCALE());
    // The word first takes its final pose, where it is largest and highest, and is moved inside
    // the screen there; the start pose follows. "Perfect" has 0.4, so it grows from 0.2 to 0.4,
    // and "Nice" from 0.175 to 0.375.
    const double endScale = startScale / 2 + 0.2;
    container->setScale(endScale);
    container->setPivotY(riseOf(stackOffset));
    keepBetweenScreenEdges(container);

    container->setScale(startScale / 2);
    container->setPivotY(0);
    container->setAlpha(0);
    // The slot's tween may have served another word last, so its final scale is set again before
    // it runs.
    word.rise->setEndValue("scale", endScale);
    word.rise->invalidate();
    word.rise->restart();
}

int HitEffects::nextStackOffset(const BaseGameTrack* lane) {
    const int step = _script->timer()->totalElapseFrames();
    // Hits on one lane at steps 100, 110 and 130 get 0, 1 and 2; one at 160 comes 30 steps after
    // the last and gets 0. A hit on another lane also starts again at 0, and a fifth quick hit
    // wraps round to it.
    const bool followsClosely = lane == _lastEffectTrack && step - _lastEffectFrameElapse < STACKING_STEPS;
    _lastEffectTrack = lane;
    _lastEffectFrameElapse = step;
    return _numOffsetY = followsClosely ? (_numOffsetY + 1) % MAX_STACK : 0;
}

HitEffects::Word HitEffects::createWord(Texture* texture, int stackOffset) {
    const auto picture = make<Image>(texture);
    // Neighbouring slots lean opposite ways: 0.25, -0.26, 0.27, -0.28. The container turns by 0.6
    // of that, and since the rise is a change of its pivot, the path slants too.
    picture->setRotation((0.25 + 0.01 * stackOffset) * (stackOffset % 2 == 0 ? 1 : -1));
    const auto container = make<Sprite>();
    container->setRotation(0.6 * picture->rotation());
    container->addChild(picture);
    CoreScript::PLANE_EFFECT->addChild(container);

    const auto hide = [picture = picture.get()] { picture->setVisible(false); };
    return {picture, Tweener::to(container, 0.425, {{"alpha", 0.95}, {"scale", 1}, {"pivotY", riseOf(stackOffset)}},
                                 {.ease = easing::quartOut, .onComplete = hide})};
}

} // namespace cadenzo
