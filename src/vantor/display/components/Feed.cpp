/*
 * Records which objects belong to a page of instructions and what values they take, then applies
 * them when the page is shown. The add methods check the target's type and end in addContent,
 * which hides the target and stores one entry for it. FeedList moves between pages by index, and
 * its setIndex drives hideContents and showContents. Neither prev nor next consults the page's
 * condition, so a caller that wants to hold the player back must ask hasCurrentFeedValidate first.
 */
#include "vantor/display/components/Feed.h"

#include "platform/ui/Button.h"
#include "platform/ui/NamedProperties.h"

namespace vantor {

Feed::Feed(Callback onShowContentsFunc, Callback onHideContentsFunc, std::function<bool()> validConditionFunc)
    : _validConditionFunc(std::move(validConditionFunc)), _onShowContentsFunc(std::move(onShowContentsFunc)),
      _onHideContentsFunc(std::move(onHideContentsFunc)) {}

bool Feed::hasValidCondition() {
    // A missing condition counts as met, and the stored result short-circuits later calls.
    _hasValid = _hasValid || !_validConditionFunc || _validConditionFunc();
    return _hasValid;
}

Feed* Feed::addMessage(DisplayObject* target, const std::string& message, Properties extra) {
    if (!as<TextRenderer>(target) && !as<Button>(target)) {
        throw ArgumentError();
    }
    return addContent(target, as<Button>(target) ? "label" : "text", message, std::move(extra));
}

Feed* Feed::addTexture(DisplayObject* target, Texture* texture, Properties extra) {
    if (!as<Image>(target)) {
        throw ArgumentError();
    }
    return addContent(target, "texture", texture, std::move(extra));
}

Feed* Feed::addIcon(Button* button, DisplayObject* icon, Properties extra) {
    return addContent(button, "defaultIcon", icon, std::move(extra));
}

Feed* Feed::addContent(DisplayObject* target, const std::string& propertyName, Value value, Properties extra) {
    target->setVisible(false);
    if (!propertyName.empty()) {
        if (!namedProperty(target, propertyName)) {
            throw ArgumentError();
        }
        // Replaces a value of the same name in extra.
        extra[propertyName] = std::move(value);
    }
    extra[TARGET_PROPERTY_NAME] = target;
    _list.push_back(std::move(extra));
    return this;
}

DisplayObject* Feed::targetOf(const Properties& entry) {
    return entry.at(TARGET_PROPERTY_NAME).object<DisplayObject>();
}

void Feed::showContents() {
    if (_onShowContentsFunc) {
        _onShowContentsFunc(this);
    }
    for (const Properties& entry : _list) {
        DisplayObject* target = targetOf(entry);
        // Made visible before the properties are applied, so that an entry with "visible" set to
        // false has the last word.
        target->setVisible(true);
        for (const auto& [name, value] : entry) {
            if (name != TARGET_PROPERTY_NAME) {
                setNamedProperty(target, name, value);
            }
        }
    }
}

void Feed::hideContents() {
    if (_onHideContentsFunc) {
        _onHideContentsFunc(this);
    }
    for (const Properties& entry : _list) {
        // Only visibility is undone; the values that showContents assigned stay on the target.
        targetOf(entry)->setVisible(false);
    }
}

void FeedList::setIndex(int index) {
    if (index == _index) {
        return;
    }
    // The old page is hidden before the new one is shown, because both may use the same object; in
    // the other order it would end up hidden.
    if (Feed* leaving = currentFeed()) {
        leaving->hideContents();
    }
    _index = index;
    if (Feed* coming = currentFeed()) {
        coming->showContents();
    }
}

Feed* FeedList::currentFeed() const {
    // The signed size lets the start index of -1 compare correctly, even with an empty list.
    return _index >= 0 && _index < std::ssize(_feeds) ? _feeds[_index].get() : nullptr;
}

bool FeedList::hasCurrentFeedValidate() const {
    return !currentFeed() || currentFeed()->hasValidCondition();
}

bool FeedList::prev() {
    if (!hasPrev()) {
        return false;
    }
    setIndex(_index - 1);
    return true;
}

bool FeedList::next() {
    if (!hasNext()) {
        return false;
    }
    setIndex(_index + 1);
    return true;
}

} // namespace vantor
