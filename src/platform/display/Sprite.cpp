/*
 * Keeps an ordered list of children and answers drawing, bounds and hit tests by walking it.
 * Children enter through addChildAt and leave through removeChildAt, which keep the list and the
 * child's parent pointer in step and send the events. Matrices are passed down the tree to gather
 * bounds, and points are passed down through inverted matrices to find hits. Listeners may change
 * the tree while an event is sent, so parent and stage are looked at again afterwards.
 */
#include "platform/display/Sprite.h"

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"
#include "platform/display/Painter.h"

#include <algorithm>

namespace platform {
namespace {

void checkIndex(int index, int limit) {
    if (index < 0 || index >= limit) {
        throw RangeError("Invalid child index");
    }
}

void broadcast(DisplayObject* root, std::string_view type) {
    // Gathered before the first call, so that listeners can change child lists without upsetting
    // the walk.
    std::vector<DisplayObject*> listeners;
    collectDescendants(
        root, [type](DisplayObject* object) { return object->hasEventListener(type); }, listeners);
    for (DisplayObject* listener : listeners) {
        // An earlier listener may have taken this one off the stage.
        if (listener->stage()) {
            listener->dispatchEventWith(type);
        }
    }
}

} // namespace

void DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    // One past the end is allowed, as it appends: with 3 children, 0 to 3 pass.
    checkIndex(index, numChildren() + 1);
    const auto* container = as<DisplayObjectContainer>(child);
    // An object contains itself, so this also refuses to add a container to itself. A loop of
    // parents would keep contains() from ending.
    if (!child || (container && container->contains(this))) {
        throw ArgumentError("A child must be an object that does not contain its parent.");
    }
    if (child->parent() == this) {
        setChildIndex(child, index);
        return;
    }
    child->removeFromParent();
    // The index was checked before the child left its old parent. If this list has shrunk since
    // then, the child goes to the end.
    _children.emplace(_children.begin() + std::min(index, numChildren()), child);
    child->_parent = this;
    child->dispatchEventWith(Event::ADDED, true);
    // Asked only after ADDED has gone out, since a listener may have taken this container off the
    // stage.
    if (stage()) {
        broadcast(child, Event::ADDED_TO_STAGE);
    }
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    if (const int index = getChildIndex(child); index >= 0) {
        removeChildAt(index, dispose);
    }
}

DisplayObject* DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    DisplayObject* child = getChildAt(index);
    // Listeners hear of the removal before it happens, and may well ask for it again.
    if (!std::exchange(child->_isLeaving, true)) {
        const ScopeExit left([child] { child->_isLeaving = false; });
        child->dispatchEventWith(Event::REMOVED, true);
        if (stage()) {
            broadcast(child, Event::REMOVED_FROM_STAGE);
        }
    }
    // A listener may already have removed the child or moved it to another parent, so its place is
    // looked up afresh.
    if (child->parent() == this) {
        _children.erase(_children.begin() + getChildIndex(child));
        child->_parent = nullptr;
    }
    if (dispose) {
        child->dispose();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
    const int last = endIndex < 0 ? numChildren() - 1 : endIndex;
    // Later children move down after each removal, so the same index is used throughout: 1 to 3
    // removes three times at 1. The second condition ends the loop when the list runs out early.
    for (int i = beginIndex; i <= last && beginIndex < numChildren(); ++i) {
        removeChildAt(beginIndex, dispose);
    }
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return _children[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name == childName; });
    return found == _children.end() ? nullptr : found->get();
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find(_children, child, &Ref<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int oldIndex = getChildIndex(child);
    checkIndex(oldIndex, numChildren());
    _children.erase(_children.begin() + oldIndex);
    // The index counts without the child itself: moving A to 2 in A, B, C gives B, C, A.
    _children.emplace(_children.begin() + std::clamp(index, 0, numChildren()), child);
}

void DisplayObjectContainer::swapChildren(DisplayObject* first, DisplayObject* second) {
    const int firstIndex = getChildIndex(first);
    const int secondIndex = getChildIndex(second);
    // A stranger has index -1, so checking the smaller index covers both objects.
    checkIndex(std::min(firstIndex, secondIndex), numChildren());
    std::swap(_children[firstIndex], _children[secondIndex]);
}

void DisplayObjectContainer::sortChildren(const std::function<bool(DisplayObject*, DisplayObject*)>& isBelow) {
    // Stable, so that children which compare equal keep their drawing order.
    std::stable_sort(_children.begin(), _children.end(), isBelow);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    while (object && object != this) {
        object = object->parent();
    }
    return object != nullptr;
}

void DisplayObjectContainer::dispose() {
    // Works on a copy, last child first, so a child may leave the list while it is disposed.
    for (DisplayObject* child : std::vector(_children.rbegin(), _children.rend())) {
        child->dispose();
    }
    DisplayObject::dispose();
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& matrix) const {
    std::optional<Rectangle> all;
    for (const DisplayObject* child : _children) {
        const Rectangle own = child->boundsUnder(child->transformationMatrix().then(matrix));
        all = all ? all->united(own) : own;
    }
    // Without children the bounds are an empty rectangle at the place where this object's origin
    // lands.
    const Rectangle content = all.value_or(Rectangle{matrix.tx, matrix.ty});
    return _clipRect ? content.intersection(matrix.apply(*_clipRect)) : content;
}

DisplayObject* DisplayObjectContainer::hitTest(Point localPoint, bool forTouch) {
    if (isHiddenFrom(forTouch) || (_clipRect && !_clipRect->contains(localPoint))) {
        return nullptr;
    }
    // From last to first, because the last child is drawn on top and must be hit first.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = _children[i];
        if (DisplayObject* hit = child->hitTest(child->transformationMatrix().inverted().apply(localPoint), forTouch)) {
            return forTouch && touchGroup ? this : hit;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    painter.drawAll(_children, _clipRect);
}

void collectDescendants(DisplayObject* root, const std::function<bool(DisplayObject*)>& isWanted,
                        std::vector<DisplayObject*>& found) {
    if (isWanted(root)) {
        found.push_back(root);
    }
    for (DisplayObject* child : root->childSpan()) {
        collectDescendants(child, isWanted, found);
    }
}

} // namespace platform
