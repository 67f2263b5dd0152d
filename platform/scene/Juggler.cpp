/*
 * Passes each frame's time to the animated objects through entries that end with them; removal
 * disposes the entry, not the object.
 */
#include "platform/scene/Juggler.h"

namespace platform {

void Juggler::add(IAnimatable& animatable, Object& lifetime) {
    // A second entry would advance the object twice per frame.
    if (contains(&animatable)) return;
    const Ref<Entry> entry = make<Entry>(animatable);
    _entries.add(entry);
    entry->endWith(lifetime);
}

void Juggler::remove(Arg<IAnimatable> object) {
    _entries.forEach([&](Entry& entry) {
        // Objects are matched by address, not by value.
        if (&entry.animatable == object.get()) entry.dispose();
    });
}

bool Juggler::contains(Arg<IAnimatable> object) const {
    bool found = false;
    _entries.forEach([&](const Entry& entry) { found = found || &entry.animatable == object.get(); });
    return found;
}

void Juggler::advanceTime(double seconds) {
    _entries.forEach([seconds](Entry& entry) { entry.animatable.advanceTime(seconds); });
}

}  // namespace platform
