/*
 * Carries a property's value to its binders: an update computes the value, refreshes the binders
 * if the changed mark is set, and then clears the mark.
 */
#include "vantor/game/properties/BaseProperty.h"

#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

std::string BaseProperty::toString() const {
    return prefix + (_toStringFunc ? _toStringFunc() : defaultToStringFunc()) + suffix;
}

// A new binder is refreshed at once, without waiting for a change; a binder already in the list is
// left alone.
void BaseProperty::addBinder(IBinder* binder) {
    if (!holds(_binderList, binder)) {
        _binderList.emplace_back(binder);
        binder->refresh(this);
    }
}

void BaseProperty::removeBinder(IBinder* binder) {
    swapRemove(_binderList, binder);
}

void BaseProperty::refreshBinders() {
    visitBackwards(_binderList, [this](IBinder* binder) { binder->refresh(this); });
}

bool BaseProperty::update() {
    computeValue();
    if (_hasValueChanged) {
        refreshBinders();
        // This comes after the binders, so during their refresh `oldValue` still gives the
        // previously published value.
        onValuePublished();
    }
    _hasValueChanged = false;
    return true;
}

void BaseProperty::dispose() {
    if (!isDisposed()) {
        LeafCycle::dispose();
        refreshBinders();
    }
}

bool BaseProperty::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    _toStringFunc = nullptr;
    LeafCycle::destroy(validateDispose);
    visitBackwards(_binderList, [=](IBinder* binder) { binder->destroy(validateDispose); });
    _binderList.clear();
    return true;
}

} // namespace vantor
