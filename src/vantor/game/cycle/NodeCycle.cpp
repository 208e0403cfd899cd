/*
 * Keeps an ordered list of children and passes init, reset, update and destroy on to them. A child
 * enters through registerAt, which claims it by setting its registry, and leaves through
 * unregister, which clears that registry and gives the child to its pool, its bin or destruction.
 * While update walks the list, a disposed child that is not activated is only noted;
 * unregisterDisposed takes it out after the pass.
 */
#include "vantor/game/cycle/NodeCycle.h"

#include "vantor/game/cycle/CycleUtils.h"
#include "vantor/game/cycle/pool/RecycleUtils.h"

namespace vantor {
namespace {

void handOff(ICycle* cycle) {
    auto* item = as<IRecycle>(cycle);
    if (!item) {
        cycle->destroy();
    } else if (!item->recycleBin()) {
        RecycleUtils::recycleItem(item);
    } else if (auto* bin = as<IRegistry>(item->recycleBin())) {
        bin->registerCycle(cycle);
    }
}

} // namespace

bool NodeCycle::isRegistered(const ICycle* cycle) const {
    return holds(_children, cycle);
}

ICycle* NodeCycle::registerCycle(ICycle* cycle) {
    return registerAt(cycle);
}

ICycle* NodeCycle::registerAt(ICycle* cycle, int index) {
    if (cycle->registry() && cycle->registry() != this) {
        throw Error("Double registry occur!");
    }
    if (cycle->registry() || isRegistered(cycle)) {
        return cycle;
    }
    // The clamp turns the default index into an append: with 3 children, the largest int becomes
    // 3, the end of the list.
    _children.insert(_children.begin() + std::clamp(index, 0, static_cast<int>(_children.size())), cycle);
    cycle->setRegistry(this);
    // A child that joins before the node is inited waits for NodeCycle::init; a later one is
    // inited here, when its registry is already set.
    if (isInited() && !cycle->isInited()) {
        cycle->init();
    }
    return cycle;
}

ICycle* NodeCycle::unregister(ICycle* cycle) {
    if (cycle->registry() != this) {
        throw Error("Cannot unregister.");
    }
    if (!swapRemove(_children, cycle)) {
        throw Error("Inproper registry value.");
    }
    // The registry has to be cleared before the hand-off, because registerAt of a bin throws for a
    // cycle that still names another registry.
    cycle->setRegistry(nullptr);
    handOff(cycle);
    return cycle;
}

void NodeCycle::callForEach(const std::function<void(ICycle*, int, const Children&)>& callback) const {
    int index = 0;
    visitForwards(_children, [&](ICycle* child) { callback(child, index++, _children); });
}

void NodeCycle::setActivated(bool isActivated) {
    if (isActivated == this->isActivated()) {
        return;
    }
    LeafCycle::setActivated(isActivated);
    if (hasBatchActivate) {
        visitForwards(_children, [=](ICycle* child) { child->setActivated(isActivated); });
    }
}

void NodeCycle::init() {
    visitForwards(_children, [](ICycle* child) { child->init(); });
    LeafCycle::init();
}

void NodeCycle::reset(std::string_view type) {
    // A LeafCycle child runs this reset from its own init, so passing it on would reset that child
    // twice.
    if (type != INIT_CYCLE) {
        visitForwards(_children, [=](ICycle* child) {
            if (auto* item = as<IRecycle>(child)) {
                item->reset(type);
            }
        });
    }
    LeafCycle::reset(type);
}

bool NodeCycle::update() {
    visitForwards(_children, [this](ICycle* child) {
        if (child->isActivated()) {
            child->update();
        } else if (child->isDisposed()) {
            _internal_unregisterList.emplace_back(child);
        }
    });
    // Removal moves the last child into the gap, so it has to wait until the pass over the list
    // has ended.
    unregisterDisposed();
    return true;
}

void NodeCycle::unregisterDisposed() {
    visitForwards(_internal_unregisterList, [this](ICycle* child) {
        if (!child->isDisposed()) {
            return; // A later child of the same pass has reset it.
        }
        if (child->registry() == this) {
            unregister(child);
        } else {
            // A child that was destroyed in place has forgotten its registry, and has nowhere to be handed on to.
            swapRemove(_children, child);
        }
    });
    _internal_unregisterList.clear();
}

void NodeCycle::dispose() {
    if (!isDisposed()) {
        LeafCycle::dispose();
    }
}

bool NodeCycle::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    // Pending removals can be dropped, as the children are all destroyed next.
    _internal_unregisterList.clear();
    visitBackwards(_children, [=](ICycle* child) { child->destroy(validateDispose); });
    if (validateDispose) {
        // The report reads the child list, so it has to come before the clear.
        reportUndisposed();
    }
    _children.clear();
    return LeafCycle::destroy(validateDispose);
}

void NodeCycle::reportUndisposed() const {
    visitBackwards(_children, [this](const ICycle* child) {
        if (!child->isDisposed()) {
            trace("[WARNING] Destroyed but NOT disposed: {} => {}", classNameOf(*this), classNameOf(*child));
        }
    });
}

} // namespace vantor
