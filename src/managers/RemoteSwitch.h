#pragma once

#include "managers/XMLManager.h"

namespace vorlax {

/// A flag that the broadcaster sets in a small XML file. When that cannot be had, the last answer stands.
class RemoteSwitch : public Object {
public:
    /// `name` is both the file's, before ".xml", and its element's.
    RemoteSwitch(const char* name, const char* storeKey) : _name(name), _storeKey(storeKey) {}

    /// Settles the switch within 4 s, then sends "complete" on `manager`. A later step flushes the store.
    void load(EventDispatcher& manager);
    bool isSet() const { return _isSet; }

private:
    void onAnswer();
    void fallBack();
    void settle(bool isSet);

    const char* _name;
    const char* _storeKey;
    bool _isSet = false;
    EventDispatcher* _manager = nullptr;
    Ref<XMLManager> _file;
};

}  // namespace vorlax
