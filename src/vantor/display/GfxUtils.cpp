#include "vantor/display/GfxUtils.h"

#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/animation/TweenDummy.h"
#include "vantor/display/screens/IBaseScreen.h"

namespace vantor {

namespace {

constexpr double JOLT_SECONDS = 0.1;

double expoInOut(double ratio) {
    if (ratio <= 0 || ratio >= 1) {
        return ratio <= 0 ? 0 : 1;
    }
    return ratio < 0.5 ? std::exp2(20 * ratio - 10) / 2 : 1 - std::exp2(10 - 20 * ratio) / 2;
}

int channelOf(std::uint32_t color, int shift) {
    return static_cast<int>(color >> shift & 0xFF);
}

std::uint32_t randomLevel(int from, int towards) {
    return from + toInt32((towards - from) * Runtime::current().random());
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
        if (!isReversed || blink == blinks - 1) {
            steps.emplace_back(Tweener::set(object, original, start + duration));
        }
    }
    return orNew(timeline)->appendMultiple(steps);
}

Ref<Tweener> GfxUtils::flashImageWithSingleTween(DisplayObject* object, int repeat, bool isReversed, double duration,
                                                 double fromAlpha, double toAlpha) {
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
        Tweener::to(object, JOLT_SECONDS, jolted, {.delay = JOLT_SECONDS, .ease = expoInOut, .repeat = jolts - 1}),
        Tweener::to(object, JOLT_SECONDS, atRest, {.delay = (jolts + 1) * JOLT_SECONDS, .ease = expoInOut}),
    });
}

Ref<Tweener> GfxUtils::tweenColor(TweenDummy* dummy, double duration, std::uint32_t toColor, TweenerOptions vars) {
    const Properties channels{
        {"red", channelOf(toColor, 16)}, {"green", channelOf(toColor, 8)}, {"blue", channelOf(toColor, 0)}};
    return Tweener::to(dummy, duration, channels, std::move(vars));
}

std::uint32_t GfxUtils::getRandomColor(std::uint32_t lowerColor, std::uint32_t upperColor) {
    const auto [lower, upper] = std::minmax(lowerColor, upperColor);
    std::uint32_t color = 0;
    for (const int shift : {16, 8, 0}) {
        color |= randomLevel(channelOf(lower, shift), channelOf(upper, shift)) << shift;
    }
    return color;
}

std::uint32_t GfxUtils::getRandomMonoColor(std::uint32_t lowerGrey, std::uint32_t upperGrey) {
    const auto [lower, upper] = std::minmax(lowerGrey, upperGrey);
    return randomLevel(static_cast<int>(lower), static_cast<int>(upper)) * 0x010101;
}

} // namespace vantor
