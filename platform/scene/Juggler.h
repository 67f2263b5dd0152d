#pragma once

#include "platform/core/Object.h"
#include "platform/core/SnapshotList.h"

namespace platform {

/// Something that a `Juggler` moves on every frame.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// A layer's clock of animated objects. It owns none of them: one that is disposed or dropped leaves.
class Juggler {
public:
    /// Adding an object again changes nothing.
    template <class T>
    void add(T* object) {
        add(*object, *object);
    }
    template <class T>
    void add(const Ref<T>& object) {
        add(object.get());
    }
    void remove(Arg<IAnimatable> object);
    bool contains(Arg<IAnimatable> object) const;

    void advanceTime(double seconds);

private:
    /// Ends with the object that it stands for.
    struct Entry : Object {
        explicit Entry(IAnimatable& animatable) : animatable(animatable) {}
        IAnimatable& animatable;
    };

    void add(IAnimatable& animatable, Object& lifetime);

    mutable SnapshotList<Entry> _entries;
};

}  // namespace platform
