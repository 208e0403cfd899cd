/*
 * Builds the play's interface once, in the constructor, and leaves the rest to bindings. The
 * layout names its cells by the constants below, and the parts are put into them by the same
 * names, so the plane's designer has to come from this layout. Score, combos, count-down and bars
 * follow the game's properties; the two combos and the count-down number also run a function after
 * each new text, which re-centres or animates them. Two things are left to the caller: placing the
 * check point once the notes are known, and switching between combo and count-down.
 */
#include "cadenzo/game/PlayHud.h"

#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/Positions.h"
#include "cadenzo/game/CoreScript.h"
#include "platform/display/Engine.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweener.h"
#include "vantor/constants/Border.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/game/binders/NumericBinder.h"
#include "vantor/game/planes/InterfacePlane.h"

namespace cadenzo {

namespace {

constexpr const char* TITLE = "title";
constexpr const char* SCORE_ICON = "scoreIcon";
constexpr const char* SCORE = "score";
constexpr const char* PAUSE = "pause";
constexpr const char* BEST_COMBO_ICON = "bestComboIcon";
constexpr const char* BEST_COMBO = "bestCombo";
constexpr const char* COMBO = "combo";
constexpr const char* COUNT_DOWN = "countDown";
constexpr const char* PROGRESS = "progress";

constexpr double MARGIN = 12;
constexpr double ICON_COLUMN = 32;
constexpr double TITLE_GAP = 20;
constexpr double PAUSE_TOUCH_MARGIN = 20;
constexpr std::uint32_t RED = 0xFF0000;

using RefreshFunc = std::function<void(IProperty*, DisplayObject*)>;

/// Calls `refresh` after each new text, and for the first.
void bindText(IProperty* property, TextRenderer* renderer, const Object* owner, const RefreshFunc& refresh) {
    TextBinder::createTextRendererBinder(property, renderer)->onRefreshFunc = tied(owner, refresh);
    refresh(property, renderer);
}

double valueOf(IProperty* property) {
    return as<INumericProperty>(property)->value();
}

void standOnOrigin(DisplayObject* number) {
    // The new text has to be laid out first, or the pivot would be taken from the old size. This
    // keeps the middle of the foot still when 9 becomes 10.
    as<TextRenderer>(number)->validate();
    number->alignPivot(HAlign::Center, VAlign::Bottom);
}

// Negative pivots show the object 100 to the right of its place and 70 below it. As they return to
// 0 it glides home, and its laid-out position is never touched.
Ref<Animation> slideIn(DisplayObject* object, double delay) {
    object->setVisible(true);
    object->setAlpha(0.3);
    object->setPivotX(-100);
    object->setPivotY(-70);
    return Tweener::to(object, 0.5, {{"alpha", 0.9999}, {"pivotX", 0}, {"pivotY", 0}}, {.delay = delay});
}

} // namespace

Ref<GUIDesigner> PlayHud::createDesigner() {
    const Ref<GUIDesigner> designer = GUIDesigner::createScreenGUI(MARGIN, MARGIN, MARGIN, MARGIN);
    return designer->buildStructure({
        {22, {{TITLE}}},
        {36, {{SCORE_ICON, ICON_COLUMN}, {SCORE}, {PAUSE, 40}}},
        {30, {{BEST_COMBO_ICON, ICON_COLUMN}, {BEST_COMBO}}},
        {80, {{COMBO}}},
        {},
        {20, {{LayoutCell::SPACE}, {COUNT_DOWN, designer->width() / 2}, {LayoutCell::SPACE}}},
        {},
        {},
        {10, {{PROGRESS}}},
    });
}

PlayHud::PlayHud(CoreScript* script, InterfacePlane* plane, Sprite* background, NumericProperty* failSeconds,
                 double targetCombo)
    : _plane(plane), _stat(script->statResult()), _frontColor(script->gameMode()->frontColor()),
      _targetCombo(targetCombo) {
    addRedAlert();
    addTitle(*script);
    addScore(script);
    addBestCombo();
    addCombo(background);
    addCountDown(failSeconds);
    addProgress(*script);
    // Comes last because it uses the combo, the count-down and the red patch, which the calls
    // above create.
    showFreeze(false);
}

Ref<TextRenderer> PlayHud::createText(const std::string& text, const char* style, std::uint32_t color) const {
    Ref<TextRenderer> renderer = GUIUtil::createGUIRenderer(verbatim(text), style);
    renderer->validate();
    FontsManager::cloneFormatFrom(renderer, renderer, {.color = color});
    return renderer;
}

Ref<TextRenderer> PlayHud::addBigNumber(std::uint32_t color, double alpha) const {
    Ref<TextRenderer> number = createText("0", CoreScript::FONT_COMBO, color);
    number->setAlpha(alpha);
    // The number's own pivot belongs to `standOnOrigin`, so the bump animates this container
    // instead. Combo and count-down get the same spot, and `showFreeze` shows one of them at a
    // time.
    const auto container = make<Sprite>();
    const Point foot = _plane->designer()->getPoint({COMBO}, Border::BOTTOM_CENTER);
    container->setPosition(foot.x, foot.y);
    container->addChild(number);
    _plane->addGUIChildWithResize(container);
    return number;
}

void PlayHud::addRedAlert() {
    _imgRedAlert = createPatch(RED);
    // Two corners are a quarter opaque and two are clear, so the red fades out across the patch.
    for (int corner = 0; corner < 4; ++corner) {
        _imgRedAlert->setVertexAlpha(corner, corner < 2 ? 0.25 : 0);
    }
    _plane->addGUIChild(_imgRedAlert, {}, {-MARGIN, -MARGIN, -MARGIN, -MARGIN});
}

void PlayHud::addTitle(const CoreScript& script) {
    // The difficulty is made first, since the title gets the width it leaves: with 300 in all and
    // a difficulty 60 wide, 300 - 60 - 20 = 220. A longer title is cut.
    const auto difficulty =
        createText(script.gameMode()->difficultyLevel(), FontsManager::NORMAL_TEXT_FORMAT_LEFT, _frontColor);
    _plane->addGUIChildWithAlign(difficulty, {TITLE}, Border::TOP_RIGHT);

    const auto title = createText("♩♬ - " + script.songTitle(), FontsManager::NORMAL_TEXT_FORMAT_LEFT, _frontColor);
    title->setTruncateToFit(true);
    title->setWidth(_plane->designer()->width() - difficulty->width() - TITLE_GAP);
    _plane->addGUIChildWithAlign(title, {TITLE});
}

void PlayHud::addScore(CoreScript* script) {
    const Ref<Image> icon = createIcon("icons/score", 0.5);
    icon->setColor(_frontColor);
    _plane->addGUIChildWithAlign(icon, {SCORE_ICON}, Border::MIDDLE_LEFT);

    const auto score = createText("0", FontsManager::TITLE_TEXT_FORMAT_LEFT, _frontColor);
    _plane->addGUIChildWithAlign(score, {SCORE}, Border::MIDDLE_LEFT);
    TextBinder::createTextRendererBinder(_stat->totalDelayScore, score);

    const Ref<Image> pauseIcon = createIcon("pause", 0.75);
    pauseIcon->setColor(_frontColor);
    const Ref<Button> pause = GUIUtil::createGUIButton(pauseIcon, {}, DefaultTheme::TRANSPARENT_SKIN,
                                                       tied(script, [script] { script->pauseMenuHandler(); }));
    pause->name = PAUSE;
    _plane->addGUIChild(pause, {PAUSE}, GUIDesigner::getResizeWithInflate(-PAUSE_TOUCH_MARGIN, -PAUSE_TOUCH_MARGIN),
                        true);
}

void PlayHud::addBestCombo() {
    _imgBestCombo = createIcon("icons/combo", 0.5);
    _imgBestCombo->setColor(_frontColor);
    // Icon and number stay hidden until the first best combo above 0 slides them in.
    _plane->addGUIChildWithAlign(_imgBestCombo, {BEST_COMBO_ICON}, Border::MIDDLE_LEFT)->setVisible(false);
    _txtBestCombo = createText("0", FontsManager::TITLE_TEXT_FORMAT_LEFT, _frontColor);
    _plane->addGUIChildWithAlign(_txtBestCombo, {BEST_COMBO}, Border::MIDDLE_LEFT)->setVisible(false);

    // Set before the binding, so that the first text already shows the target.
    if (!std::isnan(_targetCombo)) {
        _stat->proBestCombo->setToStringFunc(tied(this, [this] { return proBestComboToString(); }));
    }
    bindText(_stat->proBestCombo, _txtBestCombo, this,
             [this](IProperty* property, DisplayObject* renderer) { onBestComboRefresh(property, renderer); });
}

std::string PlayHud::proBestComboToString() const {
    // Calls the default conversion, because the property's current one leads back here.
    return _stat->proBestCombo->defaultToStringFunc() + " / " + numberToText(_targetCombo);
}

void PlayHud::onBestComboRefresh(IProperty* property, DisplayObject* renderer) {
    if (valueOf(property) == 0) {
        return;
    }
    // The first time, the icon slides in and the number follows a quarter of a second later; after
    // that just the number's slide is replayed.
    if (_bestComboSlide) {
        _bestComboSlide->restart();
    } else {
        slideIn(_imgBestCombo, 0);
        _bestComboSlide = slideIn(renderer, 0.25);
    }
}

void PlayHud::addCombo(Sprite* background) {
    _txtCombo = addBigNumber(_frontColor, 0.7);

    // The whole interface swells about the middle of the screen, and the background about its own.
    const Point middle{mainStage()->stageWidth() / 2, mainStage()->stageHeight() / 2};
    // With position and pivot equal, nothing moves at scale 1. `pivotY` is left to the tween
    // below, which has to end on `middle.y`, or the interface would come to rest off its place.
    _plane->setPosition(middle.x, middle.y);
    _plane->setPivotX(middle.x);
    background->setX(Positions::SCALE_WIDTH() / 2);
    background->setPivotX(background->x());

    _comboBump = make<Timeline>()->appendMultiple({
        // The interface starts 7 higher and 1% larger, the number 1.3 times as large and 15 * 1.3
        // = 19.5 above its foot, and the background at full width, from which it settles at 0.98.
        Tweener::fromTo(_plane, 0.4, {{"pivotY", middle.y + 7}, {"scale", 1.01}}, {{"pivotY", middle.y}, {"scale", 1}}),
        Tweener::fromTo(_txtCombo->parent(), 0.7, {{"pivotY", 15}, {"scale", 1.3}}, {{"pivotY", 0}, {"scale", 1}},
                        {.ease = easing::bounceOut}),
        Tweener::fromTo(background, 0.3, {{"scaleX", 1}, {"alpha", 0.98}}, {{"scaleX", 0.98}, {"alpha", 1}}),
    });
    // The bump has to exist by now, as `bindText` calls `onComboRefresh` at once.
    bindText(_stat->totalCombo, _txtCombo, this,
             [this](IProperty* property, DisplayObject* renderer) { onComboRefresh(property, renderer); });
}

void PlayHud::onComboRefresh(IProperty* property, DisplayObject* renderer) {
    standOnOrigin(renderer);
    // A combo that falls back to 0 changes without a bump.
    if (valueOf(property) > 0) {
        _comboBump->restart();
    }
}

void PlayHud::addCountDown(NumericProperty* failSeconds) {
    _txtFailSec = addBigNumber(RED, 0.95);
    bindText(failSeconds, _txtFailSec, this, [](IProperty*, DisplayObject* renderer) { standOnOrigin(renderer); });

    const Size size = _plane->designer()->getSize({COUNT_DOWN});
    _barFailSec = HorizontalBar::createSophisticatedBar(size.width, size.height, createPatch(RED),
                                                        createPatch(0x000000), nullptr, nullptr, {4, 4, 4, 4});
    _plane->addGUIChildWithAlign(_barFailSec, {COUNT_DOWN});
    // Bar and number are bound to the same seconds, so they run down together.
    NumericBinder::createSingleSourceBinder(failSeconds, _barFailSec);
}

void PlayHud::addProgress(const CoreScript& script) {
    const BaseGameMode* mode = script.gameMode();
    const Size size = _plane->designer()->getSize({PROGRESS});
    _barProgress = HorizontalBar::createSophisticatedBar(size.width, size.height, createPatch(_frontColor),
                                                         createPatch(mode->backColor()),
                                                         createPatch(mode->currentColor()), nullptr, {2, 2, 2, 2});
    _plane->addGUIChildWithAlign(_barProgress, {PROGRESS});
    NumericBinder::createSingleSourceBinder(_stat->totalInteraction, _barProgress);

    // Made here but not yet shown: its place depends on the count of notes, which
    // `placeCheckPoint` waits for.
    _imgCheckPoint = createPatch(mode->passingColor());
    _imgCheckPoint->alignPivot();
    _imgCheckPoint->setWidth(3);
    _imgCheckPoint->setHeight(6);
}

void PlayHud::placeCheckPoint() {
    // The bar first has to take over the current numbers and lay itself out, as the position is
    // read from it. The 5 below is half of the progress row's height of 10.
    _stat->totalInteraction->refreshBinders();
    _barProgress->validate();
    _imgCheckPoint->setPosition(_barProgress->x() + _barProgress->getPositionXAt(_stat->passingMaxInteraction()),
                                _barProgress->y() + 5);
    _plane->addChild(_imgCheckPoint);
}

void PlayHud::showFreeze(bool isFrozen) {
    _txtCombo->setVisible(!isFrozen);
    _txtFailSec->setVisible(isFrozen);
    _barFailSec->setVisible(isFrozen);
    _imgRedAlert->setVisible(isFrozen);
}

} // namespace cadenzo
