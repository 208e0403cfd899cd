#include "vantor/game/cycle/LeafCycle.h"

#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

void LeafCycle::setRegistry(IRegistry* registry) {
    if (registry && _registry && _registry.get() == as<IRegistry>(this)) {
        throw Error("This item cannot be registered.");
    }
    assignRegistry(_registry, registry);
}

void LeafCycle::setRecycle(std::string key, Object* recycleBin) {
    _canRecycle = true;
    _recycleKey = std::move(key);
    _recycleBin = recycleBin;
}

void LeafCycle::setRecycleByClassName(const Object* item, Object* recycleBin) {
    setRecycle(classNameOf(*item), recycleBin);
}

void LeafCycle::init() {
    if (_isInited) {
        return;
    }
    _isInited = true;
    _defaultActivated = _isActivated;
    reset(INIT_CYCLE);
}

void LeafCycle::reset(std::string_view) {
    setActivated(_defaultActivated);
    _isDisposed = false;
}

void LeafCycle::dispose() {
    setActivated(false);
    _isDisposed = true;
}

bool LeafCycle::destroy(bool) {
    if (_isDestroy) {
        return false;
    }
    _registry = nullptr;
    _isDestroy = true;
    if (!_isDisposed) {
        dispose();
    }
    return true;
}

} // namespace vantor
