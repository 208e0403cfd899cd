#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tweener.h"

#include <array>
#include <map>

namespace vantor {
class GameMovieClip;
class ParticleEmitter;
} // namespace vantor

namespace cadenzo {

class BaseGameTrack;
class CoreScript;

/// What a hit looks like: a ring, a burst of particles and a rising word. Each is made at its first use, and then
/// reused.
class HitEffects : public Object {
public:
    /// The rings go onto `foreground`.
    HitEffects(CoreScript* script, Sprite* foreground) : _script(script), _foreground(foreground) {}

    /// `msg` is "Perfect", "Nice" or anything else for OK.
    void show(const BaseGameTrack* lane, std::string_view msg);

private:
    /// Quick hits on one lane stack up this many words, each rising higher than the one before.
    static constexpr int MAX_STACK = 4;

    struct Ring {
        Ref<GameMovieClip> clip;
        Ref<Tweener> growth = {};
    };
    struct Word {
        Ref<Image> picture;
        Ref<Tweener> rise;
    };
    struct LaneEffects {
        Ref<ParticleEmitter> burst;
        std::array<Word, MAX_STACK> words;
    };

    void showRing(const BaseGameTrack* lane);
    void showBurst(const BaseGameTrack* lane);
    void showWord(const BaseGameTrack* lane, std::string_view msg);
    int nextStackOffset(const BaseGameTrack* lane);
    static Word createWord(Texture* texture, int stackOffset);

    Weak<CoreScript> _script;
    Weak<Sprite> _foreground;
    /// A ring whose clip has no parent is free.
    std::vector<Ring> _rings;
    std::map<const BaseGameTrack*, LaneEffects> _lanes;

    const BaseGameTrack* _lastEffectTrack = nullptr;
    int _lastEffectFrameElapse = 0;
    int _numOffsetY = 0;
};

} // namespace cadenzo
