/*
 * Lays out children in named areas and runs the show and hide tweens. Initialising builds the
 * collected highlighters into the designer first and then lets the subclass place its parts, so
 * highlighters must be added before that, and the areas they define can be used only after it. The
 * skins are fitted again at each draw and each change of skin. Showing applies the start batch of
 * the pushed tween sets, hiding their end batch.
 */
#include "vantor/display/templates/BaseTemplate.h"

#include "platform/display/Engine.h"
#include "vantor/display/animation/TweenInfoSet.h"
#include "vantor/display/layout/Highlighters.h"

namespace vantor {

namespace {

/// From the last pair to the first, so that the first child ends on top.
template <class Place>
void placeEach(const std::vector<DisplayObject*>& children, const std::vector<AreaNames>& nameArray, Place place) {
    // Checked before the first child is placed, so a mismatch changes nothing.
    if (children.size() != nameArray.size()) {
        throw ArgumentError();
    }
    // The index is tested and then lowered, which suits an unsigned type: three children give 2,
    // 1, 0, and an empty list gives no pass.
    for (std::size_t index = children.size(); index-- > 0;) {
        place(children[index], nameArray[index]);
    }
}

} // namespace

BaseTemplate::BaseTemplate(Object* target, GUIDesigner* designer)
    : _target(target), _designer(designer), _highlighters(make<GroupHighlighter>()) {
    // Both functions hold a bare `this`, so they must not outlive the template. dispose() clears
    // them.
    _showAnimationFunc = [this](DisplayObject* object) { defaultShowAnimationFunc(object); };
    _hideAnimationFunc = [this](DisplayObject* object) { return defaultHideAnimationFunc(object); };
    addEventListener(Event::ADDED_TO_STAGE, this, &BaseTemplate::followStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &BaseTemplate::stopJuggler);
}

// instantiate() chooses the class and copySettingsTo() fills the object, so a subclass with
// settings of its own overrides those two.
Ref<BaseTemplate> BaseTemplate::clone(Object* target, GUIDesigner* designer) const {
    // The copied designer is held by a temporary that lives to the end of this statement, by which
    // time the new template has its own reference.
    auto copy = instantiate(target, designer ? designer : _designer->clone().get());
    copySettingsTo(*copy);
    return copy;
}

Ref<BaseTemplate> BaseTemplate::instantiate(Object* target, GUIDesigner* designer) const {
    return make<BaseTemplate>(target, designer);
}

void BaseTemplate::copySettingsTo(BaseTemplate& copy) const {
    copy._padding = _padding;
}

Juggler* BaseTemplate::juggler() {
    if (!_juggler) {
        _juggler = make<Juggler>();
        // The template may be on the stage already, and then no further event would come to start
        // the new clock.
        followStage();
    }
    return _juggler;
}

void BaseTemplate::followStage() {
    // Without a clock there is nothing to add, and a clock made off the stage waits for the event.
    if (_juggler && stage()) {
        mainJuggler()->add(_juggler);
    }
}

void BaseTemplate::stopJuggler() {
    if (_juggler) {
        mainJuggler()->remove(_juggler);
    }
}

void BaseTemplate::addHighlighter(IHighlighter* highlighter) {
    _highlighters->addItem(highlighter);
}

void BaseTemplate::initialize() {
    BaseSheet::initialize();
    buildStructure();
    initializeTemplate();
}

void BaseTemplate::buildStructure() {
    _highlighters->buildTo(*_designer);
}

void BaseTemplate::draw() {
    BaseSheet::draw();
    // Comes after the base class has drawn, so the designer's rectangles have the last word on the
    // skins.
    fitSkins();
}

void BaseTemplate::setBackgroundSkin(DisplayObject* skin) {
    BaseSheet::setBackgroundSkin(skin);
    fitSkins();
}

void BaseTemplate::setForegroundSkin(DisplayObject* skin) {
    BaseSheet::setForegroundSkin(skin);
    fitSkins();
}

void BaseTemplate::fitSkins() {
    // A skin may be set before the areas exist. It is kept, and a later draw fits it.
    if (!isInitialized()) {
        return;
    }
    if (foregroundSkin()) {
        _designer->getRect({Highlight::FOREGROUND}, {}, foregroundSkin());
    }
    if (backgroundSkin()) {
        _designer->getRect({Highlight::BACKGROUND}, {}, backgroundSkin());
    }
}

DisplayObject* BaseTemplate::addChildWithResize(DisplayObject* child, const AreaNames& names, const Resize& resize) {
    if (!names.empty()) {
        _designer->getRect(names, resize, child);
    }
    addChild(child);
    return child;
}

DisplayObject* BaseTemplate::addChildWithAlign(DisplayObject* child, const AreaNames& names, std::uint32_t border,
                                               const Resize& resize) {
    // A control must have worked out its own size before it can be aligned by that size.
    if (auto* control = as<IControl>(child)) {
        control->validate();
    }
    if (!names.empty()) {
        _designer->align(names, child, border, 0, resize);
    }
    if (auto* control = as<Control>(child)) {
        // It was drawn before it had its place and its parent.
        control->invalidate();
    }
    addChild(child);
    return child;
}

void BaseTemplate::addChildrenWithResize(const std::vector<DisplayObject*>& children,
                                         const std::vector<AreaNames>& nameArray, const Resize& resize) {
    placeEach(children, nameArray,
              [&](DisplayObject* child, const AreaNames& names) { addChildWithResize(child, names, resize); });
}

void BaseTemplate::addChildrenWithAlign(const std::vector<DisplayObject*>& children,
                                        const std::vector<AreaNames>& nameArray, std::uint32_t border,
                                        const Resize& resize) {
    placeEach(children, nameArray,
              [&](DisplayObject* child, const AreaNames& names) { addChildWithAlign(child, names, border, resize); });
}

void BaseTemplate::pushTweenInfoSet(TweenInfoSet* tweenInfoSet) {
    _tweenInfoSets.emplace_back(tweenInfoSet);
}

void BaseTemplate::defaultShowAnimationFunc(DisplayObject*) {
    for (TweenInfoSet* set : _tweenInfoSets) {
        set->applyStartBatch();
    }
}

double BaseTemplate::defaultHideAnimationFunc(DisplayObject*) {
    // Stays 0 when no set was pushed. The end batch of each set is applied in the same pass, so
    // sets of 0.2 and 0.5 answer 0.5, not their sum.
    double longest = 0;
    for (TweenInfoSet* set : _tweenInfoSets) {
        longest = std::max(longest, set->applyEndBatch());
    }
    return longest;
}

bool BaseTemplate::startShowAnimation() {
    if (!canStartShowing()) {
        return false;
    }
    // On a first showing, the template is brought up to date before the tweens start, so that they
    // act on parts that are in place.
    if (!isCreated()) {
        validate();
    }
    _showAnimationFunc(this);
    return true;
}

void BaseTemplate::dispose() {
    // The clock leaves the main juggler first, so that it drives no tweens of a template that is
    // being taken apart.
    stopJuggler();
    BaseSheet::dispose();
    _lastTween = nullptr;
    _showAnimationFunc = nullptr;
    _hideAnimationFunc = nullptr;
    _tweenInfoSets.clear();
}

} // namespace vantor
