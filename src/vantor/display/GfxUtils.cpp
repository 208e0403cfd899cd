/*
 * Builds flash, blink and shake effects from tweens, and picks random colours. Blinks and shakes
 * append their steps to the caller's timeline, or to a new one if it is null, and each step's
 * delay sets its place in the sequence. flashScreen makes a stage-sized quad and hands it to
 * flashScreenWith, which fades it and then removes it. Colours are taken apart and put together
 * through ColorChannel.
 */
#include "vantor/display/GfxUtils.h"

#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/animation/ColorChannel.h"
#include "vantor/display/animation/TweenDummy.h"
#include "vantor/display/screens/IBaseScreen.h"

namespace vantor {

namespace {

constexpr double JOLT_SECONDS = 0.1;

// Truncation keeps the far end out of reach: from 0 towards 255, a random 0.999 gives 254. It also
// counts down, so from 200 towards 100 a random 0.5 gives 150.
std::uint32_t randomLevel(double from, double towards) {
    return toUint32(from + std::trunc((towards - from) * Runtime::current().random()));
}

Ref<Timeline> orNew(Timeline* timeline) {
    return timeline ? Ref<Timeline>(timeline) : make<Timeline>();
}

} // namespace

void GfxUtils::flashScreenWith(IBaseScreen* screen, DisplayObject* object, double duration, double fromAlpha,
                               double toAlpha) {
    Tweener::fromTo(object, duration, {{"alpha", fromAlpha}}, {{"alpha", toAlpha}},
                    {.onComplete = [object] { object->removeFromParent(); }});
    object->setTouchable(false);
    screen->addPopUp(object, false);
}

Ref<Quad> GfxUtils::createFlashQuad(std::uint32_t color, double scale) {
    // The stage is measured once, here, so a later resize does not change the quad.
    return make<Quad>(mainStage()->stageWidth() * scale, mainStage()->stageHeight() * scale, color);
}

void GfxUtils::flashScreen(IBaseScreen* screen, std::uint32_t fromColor, std::uint32_t /*toColor*/, double duration,
                           double fromAlpha, double toAlpha) {
    flashScreenWith(screen, createFlashQuad(fromColor), duration, fromAlpha, toAlpha);
}

Ref<Timeline> GfxUtils::flashImage(Timeline* timeline, DisplayObject* object, int repeat, bool isReversed,
                                   double duration, double fromAlpha, double toAlpha) {
    const Properties bright{{"alpha", fromAlpha}};
    const Properties dim{{"alpha", toAlpha}};
    // Read when the steps are built, not when they play, so a later change of alpha is undone by
    // the restoring step.
    const Properties original{{"alpha", object->alpha()}};
    const int blinks = std::max(repeat, 1);

    std::vector<Ref<Animation>> steps;
    for (int blink = 0; blink < blinks; ++blink) {
        const double start = blink * duration;
        if (isReversed) {
            steps.emplace_back(Tweener::fromTo(object, duration / 2, bright, dim, {.delay = start}));
            steps.emplace_back(Tweener::fromTo(object, duration / 2, dim, bright, {.delay = start + duration / 2}));
        } else {
            steps.emplace_back(Tweener::to(object, duration, dim, {.delay = start}));
        }
        // A plain blink starts from the present alpha, so each one must be reset, or the next
        // would have nothing left to fade. A reversed blink names its own start and needs only the
        // final restore. Two plain blinks of 1 second fade at 0 and 1 and reset at 1 and 2.
        if (!isReversed || blink == blinks - 1) {
            steps.emplace_back(Tweener::set(object, original, start + duration));
        }
    }
    return orNew(timeline)->appendMultiple(steps);
}

Ref<Tweener> GfxUtils::flashImageWithSingleTween(DisplayObject* object, int repeat, bool isReversed, double duration,
                                                 double fromAlpha, double toAlpha) {
    // The way back counts as a repeat, so a reversed blink takes two runs of half the duration.
    // Three of them make 3 * 2 - 1 = 5 repeats after the first run.
    const int runsPerBlink = isReversed ? 2 : 1;
    const auto restoreAlpha = [object, alpha = object->alpha()] { object->setAlpha(alpha); };
    return Tweener::fromTo(
        object, duration / runsPerBlink, {{"alpha", fromAlpha}}, {{"alpha", toAlpha}},
        {.repeat = std::max(repeat, 1) * runsPerBlink - 1, .yoyo = isReversed, .onComplete = restoreAlpha});
}

void GfxUtils::shakeDisplayObject(Timeline* timeline, DisplayObject* object, int repeat, double maxHorizontalForce,
                                  double maxVerticalForce) {
    const int jolts = std::max(repeat, 1);
    const Properties jolted{{"pivotX", object->pivotX() + maxHorizontalForce},
                            {"pivotY", object->pivotY() + maxVerticalForce}};
    const Properties atRest{{"pivotX", 0}, {"pivotY", 0}};
    orNew(timeline)->appendMultiple({
        // The jolts follow an initial delay of one jolt, so the return must wait for jolts + 1 of
        // them: with three jolts they run from 0.1 to 0.4 seconds, and the return starts at 0.4.
        Tweener::to(object, JOLT_SECONDS, jolted,
                    {.delay = JOLT_SECONDS, .ease = easing::expoInOut, .repeat = jolts - 1}),
        Tweener::to(object, JOLT_SECONDS, atRest, {.delay = (jolts + 1) * JOLT_SECONDS, .ease = easing::expoInOut}),
    });
}

// Splits the target so that each channel moves by itself: 0xFF8000 becomes red 255, green 128 and
// blue 0. Tweening the packed number would carry from one channel into the next and show stray
// colours.
Ref<Tweener> GfxUtils::tweenColor(TweenDummy* dummy, double duration, std::uint32_t toColor, TweenerOptions vars) {
    Properties channels;
    for (const char* name : {"red", "green", "blue"}) {
        channels[name] = ColorChannel::named(name)->extract(toColor);
    }
    return Tweener::to(dummy, duration, channels, std::move(vars));
}

std::uint32_t GfxUtils::getRandomColor(std::uint32_t lowerColor, std::uint32_t upperColor) {
    // Orders the packed numbers, not the channels. Between 0x10FF00 and 0x200000 red runs up from
    // 16, while green runs down from 255.
    const auto [lower, upper] = std::minmax(lowerColor, upperColor);
    std::uint32_t color = 0;
    for (const auto primary : ColorChannel::PRIMARIES) {
        const ColorChannel channel{primary};
        color = channel.replace(color, randomLevel(channel.extract(lower), channel.extract(upper)));
    }
    return color;
}

std::uint32_t GfxUtils::getRandomMonoColor(std::uint32_t lowerGrey, std::uint32_t upperGrey) {
    const auto [lower, upper] = std::minmax(lowerGrey, upperGrey);
    // The product copies one level into all three bytes, so 0x80 becomes 0x808080. A level above
    // 255 would carry into the next channel.
    return randomLevel(lower, upper) * 0x010101;
}

} // namespace vantor
