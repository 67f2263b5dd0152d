/*
 * Separates ending an object from freeing it. Disposal unlinks it from its owners and ends its
 * dependents; losing the last reference ends the dependents too, but queues the object until
 * `collect` deletes it. Owners and dependents hold plain pointers to each other, so both lists
 * must change together.
 */
#include "platform/core/Object.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<Object*>& unreferenced() {
    // Never destroyed, because a static `Ref` may let go of its object during exit.
    static auto& objects = *new std::vector<Object*>;
    return objects;
}

}  // namespace

Object::~Object() {
    endDependents();
    leaveOwners();
}

void Object::dispose() {
    // Marked first, so that objects that depend on each other do not recurse forever.
    if (std::exchange(_disposed, true)) return;
    leaveOwners();
    endDependents();
    onDispose();
}

void Object::endWith(Object& owner) {
    if (_disposed || std::ranges::find(_owners, &owner) != _owners.end()) return;
    // Such an owner may never end its dependents again, so this object ends now.
    if (owner._disposed || owner._references == 0) return dispose();
    _owners.push_back(&owner);
    owner._dependents.push_back(this);
}

void Object::endDependents() {
    // Disposing a dependent takes it off the list.
    while (!_dependents.empty()) _dependents.back()->dispose();
}

void Object::collect() {
    auto& objects = unreferenced();
    while (!objects.empty()) {
        Object* object = objects.back();
        // Taken off before the deletion, which may release further objects onto this same list.
        objects.pop_back();
        object->_awaitingCollection = false;
        // A new reference may have been made while it waited; the object then stays and can be
        // queued again later.
        if (object->_references == 0) delete object;
    }
}

void Object::release() {
    if (--_references > 0) return;
    endDependents();
    if (!std::exchange(_awaitingCollection, true)) unreferenced().push_back(this);
}

void Object::leaveOwners() {
    for (Object* owner : _owners) std::erase(owner->_dependents, this);
    _owners.clear();
}

}  // namespace platform
