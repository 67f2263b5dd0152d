#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

/// Base of everything that a handler may destroy while it is in use.
///
/// Objects are made with `make` and shared through `Ref`. One that loses its last `Ref` is freed at the end
/// of the frame, so `this` and plain references stay valid for as long as any handler runs.
/// Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends the object's life at once: its dependents end, then `onDispose` runs. A second call does nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

    /// Has this object disposed when `owner` is disposed, loses its last `Ref` or ends its dependents.
    /// This is how listeners, tweens, delayed calls and loads are tied to their owner.
    void endWith(Object& owner);

    /// Disposes every dependent now. The object itself lives on and may gain new ones.
    void endDependents();

    /// Frees the objects that have lost their last `Ref`. The runtime calls it between frames.
    static void collect();

protected:
    /// The class's own part of `dispose`. An override calls its base.
    virtual void onDispose() {}

private:
    friend class RefBase;

    void release();
    void leaveOwners();

    std::vector<Object*> _dependents;
    std::vector<Object*> _owners;
    // Starts at 1, so that a constructor can hand out `this` and a plain member is never collected.
    int _references = 1;
    bool _disposed = false;
    bool _awaitingCollection = false;
};

/// The untyped half of `Ref`, which lets a class hold a `Ref` to a type that is only declared.
class RefBase {
public:
    explicit operator bool() const { return _object != nullptr; }
    friend bool operator==(const RefBase& a, const RefBase& b) { return a._object == b._object; }
    friend bool operator==(const RefBase& a, const Object* b) { return a._object == b; }

protected:
    RefBase() = default;
    explicit RefBase(Object* object) : _object(object) {
        if (_object) ++_object->_references;
    }
    RefBase(const RefBase& other) : RefBase(other._object) {}
    RefBase(RefBase&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    RefBase& operator=(const RefBase& other) { return *this = RefBase(other); }
    RefBase& operator=(RefBase&& other) noexcept {
        RefBase previous(std::move(other));
        std::swap(_object, previous._object);
        return *this;
    }
    ~RefBase() {
        if (_object) _object->release();
    }

    Object* _object = nullptr;
};

/// A shared, possibly empty reference to an `Object`.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const { return static_cast<T*>(_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Takes over the reference that a new object starts with.
    static Ref adopt(T* object) {
        Ref ref;
        ref._object = object;
        return ref;
    }
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Disposes what `ref` holds, if anything, and empties it.
template <class T>
void disposeAndClear(Ref<T>& ref) {
    if (Ref<T> held = std::exchange(ref, nullptr)) held->dispose();
}

/// A parameter that takes `this`, a pointer or a `Ref` alike, and owns nothing.
template <class T>
class Arg {
public:
    template <std::derived_from<T> U>
    Arg(U* object) : _object(object) {}
    template <std::derived_from<T> U>
    Arg(const Ref<U>& object) : _object(object.get()) {}

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }

private:
    T* _object;
};

/// The object with which a callback ends. The callback may capture it by plain pointer, never by `Ref`.
using Owner = Arg<Object>;

}  // namespace platform
