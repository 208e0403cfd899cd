/*
 * Turns touches into a control state and a completed tap into an event, and shows the icon and
 * label that belong to the state. `commit` picks icon, text and format; measuring and `layout`
 * then both go through `arrangeContent`, so that the size asked for matches what is placed.
 * Content is built from clusters, whose members have positions relative to the cluster's corner.
 * `layout` moves the joined cluster to its aligned origin and adds the offsets last.
 */
#include "platform/ui/Button.h"

#include <algorithm>

namespace platform {

namespace {

const char* textAlignFor(HorizontalAlign align) {
    return align == HorizontalAlign::Center ? "center" : align == HorizontalAlign::Right ? "right" : "left";
}

} // namespace

void Button::onCreated() {
    SkinnedControl::onCreated();
    _touchArea = TouchArea::Whole;
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    // A button taken off the stage in mid-press would otherwise come back still looking pressed.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Button::resetTouch);
}

void Button::setLabelFor(ControlState state, bool isSelected, std::optional<std::string> text) {
    changeState(_stateLabels, state, isSelected, std::move(text));
}

void Button::setSelectedLabel(std::optional<std::string> text) {
    change(_stateLabels.defaultSelectedValue, std::move(text));
}

std::string Button::currentLabel() const {
    // An empty text set for a state still counts as one: it hides the label in that state instead
    // of falling back to `_label`.
    return _stateLabels.resolve(currentState(), isSelected()).value_or(_label);
}

void Button::setDefaultLabelFormat(const LabelFormat& format) {
    change(_labelFormats.defaultValue, std::optional(format));
}

void Button::setLabelFormatFor(ControlState state, bool isSelected, const LabelFormat& format) {
    changeState(_labelFormats, state, isSelected, std::optional(format));
}

void Button::setLabelFactory(TextRendererFactory factory) {
    change(_labelFactory, std::move(factory));
    // Drops the renderer of the former factory; the next `commitLabel` makes another with the new
    // one.
    if (_labelTextRenderer) {
        removeChild(std::exchange(_labelTextRenderer, nullptr), true);
    }
}

DisplayObject* Button::defaultIcon() const {
    return _icons.given.defaultValue.value_or(nullptr);
}

void Button::setDefaultIcon(DisplayObject* icon) {
    change(_icons.given.defaultValue, StateImages::entry(icon));
}

DisplayObject* Button::defaultSelectedIcon() const {
    return _icons.given.defaultSelectedValue.value_or(nullptr);
}

void Button::setDefaultSelectedIcon(DisplayObject* icon) {
    change(_icons.given.defaultSelectedValue, StateImages::entry(icon));
}

DisplayObject* Button::iconFor(ControlState state, bool isSelected) const {
    return _icons.given.get(state, isSelected).value_or(nullptr);
}

void Button::setIconFor(ControlState state, bool isSelected, DisplayObject* icon) {
    changeState(_icons.given, state, isSelected, StateImages::entry(icon));
}

void Button::setIconSelector(std::optional<SkinSelector> selector) {
    _icons.setSelector(std::move(selector));
    // The selector is not stored through `change` here, so the redraw is asked for directly.
    invalidate();
}

ControlState Button::currentState() const {
    return isEnabled() ? _touchState : ControlState::Disabled;
}

void Button::setIsEnabled(bool value) {
    SkinnedControl::setIsEnabled(value);
    // Forgets a press in progress, so that a button enabled again starts from Up and the old touch
    // cannot trigger it.
    if (!value) {
        resetTouch();
    }
}

void Button::onTouch(TouchEvent& event) {
    const Touch* touch = isEnabled() ? _touch.track(event, this) : nullptr;
    // A touch that is not tracked, or whose target is another object, is let go, and only hovering
    // can still show. On a disabled button even that is hidden, because `currentState` answers
    // Disabled.
    if (!touch || touch->target != this) {
        _touch.release();
        change(_touchState, event.getTouch(this, TouchPhase::Hover) ? ControlState::Hover : ControlState::Up);
        return;
    }
    // Sliding off shows Up but keeps the touch, so sliding back shows Down again. Only the place
    // where the finger lifts decides whether it was a tap.
    const bool isInside = hitTest(touch->getLocation(this), true) != nullptr;
    const bool hasEnded = touch->phase == TouchPhase::Ended;
    change(_touchState, isInside && !hasEnded ? ControlState::Down : ControlState::Up);
    if (hasEnded && isInside && !touch->isCancelled) {
        // Comes last, with the state already back at Up, since a listener may take the button off
        // the stage.
        trigger();
    }
}

void Button::resetTouch() {
    _touch.release();
    change(_touchState, ControlState::Up);
}

void Button::trigger() {
    dispatchEventWith(Event::TRIGGERED);
}

void Button::commit() {
    SkinnedControl::commit();
    replaceChild(_currentIcon, chooseIcon());
    commitLabel();
}

DisplayObject* Button::chooseIcon() {
    return _icons.select(currentState(), isSelected());
}

void Button::commitLabel() {
    // The renderer is made when a label is first wanted. If labels are switched off later it is
    // kept, but with an empty text, which makes it invisible, and `labelCluster` then leaves it
    // out.
    if (!_labelTextRenderer) {
        if (!_hasLabelTextRenderer) {
            return;
        }
        _labelTextRenderer = TextRenderer::create(_labelFactory);
        addChild(_labelTextRenderer);
    }
    TextRenderer& label = *_labelTextRenderer;
    label.setText(_hasLabelTextRenderer ? currentLabel() : "");
    label.setVisible(!label.text().empty());
    label.setIsEnabled(isEnabled());
    label.setTextAlign(textAlignFor(_horizontalAlign));
    // Without an override this writes the renderer's own setting back, and so changes nothing.
    label.setTruncateToFit(_truncateLabel.value_or(label.truncateToFit()));
    if (const auto format = _labelFormats.resolve(currentState(), isSelected())) {
        label.setFormats({*format});
    }
}

Size Button::measureContent() {
    // The empty spread lets an unlimited gap add nothing, so the measured size is that of the
    // parts alone.
    return arrangeContent(availableContentSize(), {}).size;
}

void Button::layout() {
    SkinnedControl::layout();
    // Paddings that leave no room still say where the middle is.
    const Size room{actualWidth() - padding().horizontal(), actualHeight() - padding().vertical()};
    // The label is fitted to the available size, while an unlimited gap spreads the parts over the
    // actual room inside the paddings.
    const Cluster content = arrangeContent(availableContentSize(), room);
    const Point origin{paddingLeft() + alignedOffset(_horizontalAlign, room.width - content.size.width),
                       paddingTop() + alignedOffset(_verticalAlign, room.height - content.size.height)};
    for (const auto& [object, position] : content.members) {
        object->setPosition(origin.x + position.x, origin.y + position.y);
    }
    applyOffset(_currentIcon, _iconPosition, _iconOffset);
    if (_labelTextRenderer && _labelTextRenderer->visible()) {
        // Any position but Manual would do here: it makes the offset count from where the label
        // has just been placed.
        applyOffset(_labelTextRenderer, RelativePosition::Right, _labelOffset);
    }
}

Button::Cluster Button::arrangeContent(Size room, Size spread) {
    // Only an icon at the side narrows the label: in a room of 200, an icon of 40 with a gap of 10
    // leaves it 150.
    Cluster label = labelCluster(room.width - widthBeside(_currentIcon, _iconPosition, _gap));
    return join(std::move(label), clusterOf(_currentIcon), _iconPosition, _gap, spread);
}

Button::Cluster Button::labelCluster(double maxWidth) {
    if (!_labelTextRenderer || !_labelTextRenderer->visible()) {
        return {};
    }
    // A label that cannot be made to fit keeps its whole width, and so overhangs evenly.
    const bool canFit = _labelTextRenderer->wordWrap() || _labelTextRenderer->truncateToFit();
    _labelTextRenderer->setMaxWidth(canFit ? std::max(maxWidth, 0.0) : Infinity);
    return clusterOf(_labelTextRenderer);
}

Button::Cluster Button::clusterOf(DisplayObject* object) {
    return object ? Cluster{{{object, {}}}, validatedSize(object)} : Cluster{};
}

Button::Cluster Button::join(Cluster base, Cluster addition, RelativePosition position, double gap, Size spread) const {
    // A manually placed part stays out of the cluster, so it takes no room and its offset alone
    // says where it stands.
    if (addition.members.empty() || position == RelativePosition::Manual) {
        return base;
    }
    // With nothing to stand beside, a finite gap is dropped. An unlimited one goes on, so that a
    // lone icon keeps to its edge: 40 wide in a spread of 200, it sits at 0 on the left or at 160
    // on the right.
    if (base.members.empty() && std::isfinite(gap)) {
        return addition;
    }
    const Direction direction = isSideways(position) ? Direction::Horizontal : Direction::Vertical;
    const double both = lengthAlong(direction, base.size) + lengthAlong(direction, addition.size);
    // Parts of 40 and 60 with a gap of 10 make 110. An unlimited gap over a spread of 200 makes
    // 200, but over a spread of 80 still 100, so the parts never overlap.
    const double length = std::isfinite(gap) ? both + gap : std::max(both, lengthAlong(direction, spread));
    Cluster joined{{}, sizeAlong(direction, length, lengthAcross(direction, largerOf(base.size, addition.size)))};

    const auto add = [&](const Cluster& part, bool isAtEnd) {
        // What the part leaves free in the joined size. In a width of 110, a label of 60 leaves
        // 50: at the far end it starts at 50, just past an icon of 40 and the gap of 10. Across
        // the direction, the alignment shares out the free space.
        const Point spare{joined.size.width - part.size.width, joined.size.height - part.size.height};
        const Point corner = isSideways(position)
                                 ? Point{isAtEnd ? spare.x : 0, alignedOffset(_verticalAlign, spare.y)}
                                 : Point{alignedOffset(_horizontalAlign, spare.x), isAtEnd ? spare.y : 0};
        for (const auto& [object, at] : part.members) {
            joined.members.push_back({object, corner + at});
        }
    };
    // The position names the side of the addition, so Right and Bottom put it at the far end and
    // the base at the near one.
    const bool comesAfter = position == RelativePosition::Right || position == RelativePosition::Bottom;
    add(base, !comesAfter);
    add(addition, comesAfter);
    return joined;
}

double Button::widthBeside(DisplayObject* object, RelativePosition position, double gap) {
    // An icon above or below takes no width from the label, and an unlimited gap counts as 0.
    return object && isSideways(position) ? validatedSize(object).width + (std::isfinite(gap) ? gap : 0) : 0;
}

void Button::applyOffset(DisplayObject* object, RelativePosition position, Point offset) {
    if (object) {
        // Adding to the present position works only because `layout` has just set it anew;
        // otherwise the part would drift further with each layout. A manual part is not placed
        // there, so it starts from the origin.
        const Point from = position == RelativePosition::Manual ? Point{} : Point{object->x(), object->y()};
        object->setPosition(from.x + offset.x, from.y + offset.y);
    }
}

} // namespace platform
