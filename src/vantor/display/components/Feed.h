#pragma once

#include "vantor/Prelude.h"

#include <functional>

namespace platform {
class Button;
class DisplayObject;
class Texture;
} // namespace platform

namespace vantor {

/// One page of on-screen instructions. It builds nothing: it shows existing objects and gives them the page's values.
/// Adding an object hides it at once, so build all pages before the first is shown.
class Feed : public virtual Object {
public:
    using Callback = std::function<void(Feed*)>;
    /// Values for the target's named properties.
    using Properties = Value::Map;

    /// Where an entry holds its target; every other key of the entry names a property of the target.
    static constexpr const char* TARGET_PROPERTY_NAME = "_target";

    /// The callbacks run before the targets are touched.
    explicit Feed(Callback onShowContentsFunc = {}, Callback onHideContentsFunc = {},
                  std::function<bool()> validConditionFunc = {});

    /// Once the condition has held, it is not asked again.
    bool hasValidCondition();

    /// For a text renderer or a button. The message is shown as it is.
    Feed* addMessage(DisplayObject* target, const std::string& message, Properties extra = {});
    /// For an image.
    Feed* addTexture(DisplayObject* target, Texture* texture, Properties extra = {});
    Feed* addIcon(Button* button, DisplayObject* icon, Properties extra = {});
    /// With "visible" and false, the page keeps the target hidden.
    Feed* addContent(DisplayObject* target, const std::string& propertyName = {}, Value value = {},
                     Properties extra = {});

    void showContents();
    void hideContents();

private:
    static DisplayObject* targetOf(const Properties& entry);

    bool _hasValid = false;
    std::function<bool()> _validConditionFunc;
    Callback _onShowContentsFunc;
    Callback _onHideContentsFunc;
    /// One entry for each object added, in order.
    std::vector<Properties> _list;
};

/// Pages in order. Moving hides the old page and shows the new one.
class FeedList : public virtual Object {
public:
    explicit FeedList(std::vector<Ref<Feed>> feeds) : _feeds(std::move(feeds)) {}

    /// -1 before the start.
    int index() const { return _index; }
    void setIndex(int index);
    bool hasPrev() const { return _index > 0; }
    bool hasNext() const { return _index < std::ssize(_feeds) - 1; }
    Feed* currentFeed() const;
    /// True also without a current page.
    bool hasCurrentFeedValidate() const;

    void start() { setIndex(0); }
    /// Leaves the page that is on the screen as it is.
    void reset() { _index = -1; }
    /// Both answer whether there was a page to move to.
    bool prev();
    bool next();

private:
    std::vector<Ref<Feed>> _feeds;
    int _index = -1;
};

} // namespace vantor
