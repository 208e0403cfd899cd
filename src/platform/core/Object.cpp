#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {

std::size_t sharedCount = 0;

/// Never destroyed, since static references still let go of their objects while the process exits.
std::vector<Object*>& unowned() {
    static auto* objects = new std::vector<Object*>();
    return *objects;
}

void freeIfUnused(detail::Life* life) {
    if (!life->object && life->owners == 0 && life->observers == 0) {
        delete life;
    }
}

} // namespace

namespace detail {

template <bool Owning>
Link<Owning>::Link(const Object* object) : _life(object ? &object->life() : nullptr) {
    if (_life) {
        ++(Owning ? _life->owners : _life->observers);
    }
}

template <bool Owning>
Link<Owning>::Link(const Link& other) noexcept : _life(other._life) {
    if (_life) {
        ++(Owning ? _life->owners : _life->observers);
    }
}

template <bool Owning>
Link<Owning>::~Link() {
    if (!_life) {
        return;
    }
    --(Owning ? _life->owners : _life->observers);
    if (Owning && _life->owners == 0 && _life->object && _life->isShared && !_life->isQueued) {
        _life->isQueued = true;
        unowned().push_back(_life->object);
    }
    freeIfUnused(_life);
}

template class Link<true>;
template class Link<false>;

void share(Object& object) {
    object.life().isShared = true;
    ++sharedCount;
    object.onCreated();
}

} // namespace detail

Object::~Object() {
    if (_life) {
        _life->object = nullptr;
        freeIfUnused(_life);
    }
}

detail::Life& Object::life() const {
    if (!_life) {
        _life = new detail::Life{.object = const_cast<Object*>(this)};
    }
    return *_life;
}

void Object::collect() {
    // Deleting an object lets go of what it owned, so the list grows while we walk it.
    auto& objects = unowned();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        if (object->_life->owners > 0) {
            object->_life->isQueued = false;
            continue;
        }
        // Observers lose sight of the object before its destructors run.
        const Weak<Object> keepsTheCounts(object);
        object->_life->object = nullptr;
        delete object;
        --sharedCount;
    }
    objects.clear();
}

std::size_t Object::liveCount() {
    return sharedCount;
}

} // namespace platform
