#pragma once

#include "platform/core/Log.h"
#include "stavel/core/Manager.h"
#include "stavel/utils/removeClassPrefix.h"

namespace vorlax {

/// Base of the managers of the loading chain. Each has a `load`, which ends in "complete" on
/// `eventDispatcher`, perhaps before it returns; or in one line on stderr and "error".
template <class T>
class ContentManager : public Manager<T> {
public:
    using Manager<T>::Manager;

    static void init() {
        traceCall("init");
        Manager<T>::create();
    }

    /// None before `init`.
    static T* getInstance() {
        traceCall("getInstance");
        return Manager<T>::getInstance();
    }

private:
    static void traceCall(const char* call) { trace("[ ", removeClassPrefix(typeid(T)), " ] ", call); }
};

}  // namespace vorlax
