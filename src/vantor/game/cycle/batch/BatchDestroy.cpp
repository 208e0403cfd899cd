/*
 * Destroys a list of items as one: the first destroy passes validateDispose on to them in list
 * order, and once it has finished, further calls return false.
 */
#include "vantor/game/cycle/batch/BatchDestroy.h"

#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

IDestroy* BatchDestroy::addChild(IDestroy* item) {
    _children.emplace_back(item);
    return item;
}

IDestroy* BatchDestroy::removeChild(IDestroy* item) {
    swapRemove(_children, item);
    return item;
}

bool BatchDestroy::destroy(bool validateDispose) {
    if (_isDestroy) {
        return false;
    }
    visitForwards(_children, [=](IDestroy* item) { item->destroy(validateDispose); });
    _isDestroy = true;
    return true;
}

} // namespace vantor
