#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace platform {

class Object;

namespace detail {

/// An object's counts. They lie apart from it, so that references can outlive it.
struct Life {
    Object* object = nullptr;
    std::uint32_t owners = 0;
    std::uint32_t observers = 0;
    bool isShared = false;
    bool isQueued = false;
};

/// The untyped half of `Ref` and `Weak`, which lets both hold a type that is only declared.
template <bool Owning>
class Link {
public:
    Link() = default;
    explicit Link(const Object* object);
    Link(const Link& other) noexcept;
    Link(Link&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    Link& operator=(Link other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~Link();

    bool isAlive() const { return _life && _life->object; }

private:
    Life* _life = nullptr;
};

void share(Object& object);

} // namespace detail

/// The base of everything that is shared: display objects, cycles, tweens, actions, listeners.
///
/// An object made by `make` is deleted at the end of the frame in which its last `Ref` went, never sooner. So a raw
/// pointer is safe for the rest of the frame, and an object may leave its owner in the middle of its own handler.
/// An object that lives on the stack or in a field works with `Ref` and `Weak` too, but is never deleted by them.
/// Objects belong to the game thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Deletes the objects that have no owner left. The frame loop calls it after each frame.
    static void collect();
    /// How many objects made by `make` exist.
    static std::size_t liveCount();

protected:
    /// Second-phase set-up, run by `make`: unlike in a constructor, virtual calls reach the subclass.
    virtual void onCreated() {}

private:
    template <bool>
    friend class detail::Link;
    friend void detail::share(Object&);

    detail::Life& life() const;

    mutable detail::Life* _life = nullptr;
};

/// A pointer to an `Object` that converts to and from a raw one. Use it through `Ref` and `Weak`.
template <class T, bool Owning>
class Pointer {
public:
    Pointer() = default;
    Pointer(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Pointer(U* object) : _link(object), _object(object) {}
    template <class U, bool OtherOwning>
    requires std::is_convertible_v<U*, T*> Pointer(const Pointer<U, OtherOwning>& other) : Pointer(other.get()) {}

    T* get() const { return _link.isAlive() ? _object : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = nullptr; }

private:
    detail::Link<Owning> _link;
    T* _object = nullptr;
};

/// Owns its object. Ownership points down: parent to child, node to cycle, clock to tween.
template <class T>
using Ref = Pointer<T, true>;

/// Points up or sideways, and turns null when its object is deleted.
template <class T>
using Weak = Pointer<T, false>;

/// The one factory of shared objects.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    detail::share(*object);
    return object;
}

/// The object as a `T`, or null when it is none.
template <class T, class U>
T* as(U* object) {
    return dynamic_cast<T*>(object);
}

template <class T, class U, bool Owning>
T* as(const Pointer<U, Owning>& object) {
    return dynamic_cast<T*>(object.get());
}

/// Wraps a callback so that it does nothing (and answers a default value) once `owner` is gone.
template <class F>
auto tied(const Object* owner, F call) {
    return [owner = Weak<const Object>(owner),
            call = std::move(call)](auto&&... args) -> std::invoke_result_t<const F&, decltype(args)...> {
        using Result = std::invoke_result_t<const F&, decltype(args)...>;
        return owner ? call(std::forward<decltype(args)>(args)...) : Result();
    };
}

} // namespace platform
