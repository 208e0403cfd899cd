/*
 * Builds the instruction overlay and steers it through its pages. The designer turns area names
 * into places; the setters put parts there and return the container, so they can be chained. The
 * buttons move the page list, `redraw` matches the buttons to the list's position, and the resize
 * methods put the highlight over an object on the stage. The buttons, the highlight with its
 * effect and the list must be set before a method that uses them runs. When the list has no next
 * page, the Next button closes the container.
 */
#include "cadenzo/data/BaseFeedContainer.h"

#include "cadenzo/data/Pictures.h"
#include "platform/display/Engine.h"
#include "vantor/data/lists/ResponseData.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/animation/juggler/EffectJuggler.h"
#include "vantor/display/components/Feed.h"
#include "vantor/display/fonts/FontsManager.h"

namespace cadenzo {

namespace {

constexpr std::uint32_t PANEL_COLOR = 0x241047;

// The empty first and last rows keep the two filled ones in the middle; the space cell parts the
// buttons.
std::vector<LayoutRow> defaultRows() {
    return {{}, {110, {{"msg"}}}, {40, {{"prev", 120}, {LayoutCell::SPACE}, {"next", 120}}}, {}};
}

void cover(DisplayObject* object, const Rectangle& area) {
    object->setPosition(area.x, area.y);
    object->setWidth(area.width);
    object->setHeight(area.height);
}

} // namespace

BaseFeedContainer::BaseFeedContainer(const std::string& type, GUIDesigner* designer, const std::vector<LayoutRow>& rows)
    : _recorder(RECORD_FEED, type, 0),
      _designer(designer ? Ref<GUIDesigner>(designer) : GUIDesigner::createScreenGUI(10, 10, 10, 10)) {
    _designer->buildStructure(rows.empty() ? defaultRows() : rows);
}

TextRenderer* BaseFeedContainer::buildUsualParts(EffectJuggler* flash) {
    const Ref<TextRenderer> message = GUIUtil::createGUIRenderer(" ", FontsManager::NORMAL_TEXT_FORMAT_LEFT);
    message->setWordWrap(true);
    // Later children are drawn over earlier ones, so the order counts: the highlight lies above
    // the dim background but under the panel, the message and the buttons.
    setBackground(createPatch(0x000000, 0.05));
    setAnimateTarget(flash, createPatch(0xFFFFFF, 0));
    setForeground(createPatch(PANEL_COLOR, 0.95));
    addDisplayObject(message, {"msg"});
    setBtnPrev(GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_PREV(), ResponseData::RIGHT_RESPONSE_STYLE));
    setBtnNext(GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_NEXT()));
    return message;
}

BaseFeedContainer* BaseFeedContainer::setBackground(DisplayObject* background, bool touchable) {
    // The stage's size of this moment; a later change doesn't resize the background.
    cover(background, {0, 0, mainStage()->stageWidth(), mainStage()->stageHeight()});
    background->setTouchable(touchable);
    addChild(background);
    return this;
}

BaseFeedContainer* BaseFeedContainer::setAnimateTarget(EffectJuggler* effect, DisplayObject* highlight) {
    _effectJuggler = effect;
    // The container puts the effect on the juggler itself, and `dispose` takes it off again.
    effect->autoAddToJuggler = false;
    mainJuggler()->add(effect);
    _animateTarget = highlight;
    addChild(highlight);
    return this;
}

BaseFeedContainer* BaseFeedContainer::setForeground(DisplayObject* foreground, const AreaNames& names,
                                                    const Resize& resize) {
    return addDisplayObject(foreground, names, resize);
}

BaseFeedContainer* BaseFeedContainer::addDisplayObject(DisplayObject* object, const AreaNames& names,
                                                       const Resize& resize) {
    addChild(_designer->getRect(names, resize, object));
    return this;
}

BaseFeedContainer* BaseFeedContainer::setBtnPrev(Button* button, const AreaNames& names, const Resize& resize) {
    if (_btnPrev) {
        throw Error();
    }
    _btnPrev = button;
    // Hidden until `redraw` finds an earlier page.
    button->setVisible(false);
    // The list is looked up at the press, so `setFeeds` may come after the buttons.
    button->addEventListener(Event::TRIGGERED, this, [this] { _feeds->prev(); });
    return addDisplayObject(button, names, resize);
}

BaseFeedContainer* BaseFeedContainer::setBtnNext(Button* button, const AreaNames& names, const Resize& resize) {
    if (_btnNext) {
        throw Error();
    }
    _btnNext = button;
    button->addEventListener(Event::TRIGGERED, this, &BaseFeedContainer::nextHandler);
    return addDisplayObject(button, names, resize);
}

BaseFeedContainer* BaseFeedContainer::setFeeds(FeedList* feeds) {
    _feeds = feeds;
    return this;
}

void BaseFeedContainer::nextHandler() {
    if (_feeds->next()) {
        return;
    }
    clearAnimateTarget();
    // Sent while the container is still in its parent, and before the count goes up: on the fifth
    // full run, a listener still reads 4.
    dispatchEventWith(Event::CLOSE);
    removeFromParent(true);
    _recorder.setValue(_recorder.value().toNumber() + 1);
}

void BaseFeedContainer::redraw() {
    _btnPrev->setVisible(_feeds->hasPrev());
    _btnNext->setLabel(_feeds->hasNext() ? GUIUtil::_LOCALE_LABEL_NEXT() : GUIUtil::_LOCALE_LABEL_START() + "!");
}

void BaseFeedContainer::resizeAnimateTarget(const DisplayObject* object, double inflate) {
    // Negative margins make `shrink` grow the area: with 4, a 100 by 50 object gets a 108 by 58
    // highlight.
    resizeAnimateTargetWithResize(object, {-inflate, -inflate, -inflate, -inflate});
}

void BaseFeedContainer::resizeAnimateTargetWithResize(const DisplayObject* object, const Resize& resize) {
    moveAnimateTarget(object, resize);
    _animateTarget->setVisible(true);
    _effectJuggler->setTarget(_animateTarget);
}

void BaseFeedContainer::moveAnimateTarget(const DisplayObject* object, const Resize& resize) {
    // Bounds in the stage's coordinates, used as the container's own; the two agree as long as the
    // container is neither moved nor scaled.
    cover(_animateTarget, resize.shrink(object->getBounds(mainStage())));
}

void BaseFeedContainer::clearAnimateTarget() {
    _animateTarget->setVisible(false);
    _effectJuggler->setTarget(nullptr);
}

void BaseFeedContainer::dispose() {
    // A container without a highlight has no effect to take off.
    if (_effectJuggler) {
        mainJuggler()->remove(_effectJuggler);
    }
    Sprite::dispose();
}

} // namespace cadenzo
