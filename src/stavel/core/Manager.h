#pragma once

#include <stdexcept>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Shutdown.h"
#include "platform/core/TypeName.h"

namespace vorlax {
using namespace platform;

/// Base of the static managers: the interface is static, and the state lives in the one instance that `init`
/// makes with `create`. The instance is also the source of the manager's events, and goes at shutdown.
///
///     class HintsManager : public Manager<HintsManager> {
///     public:
///         using Manager::Manager;
///         static void init() { create(); }
template <class T, class Base = EventDispatcher>
class Manager : public Base {
protected:
    /// Only `create` has one to give.
    struct Token {};

public:
    static constexpr const char* kInstantiationError =
        "Error: Instantiation failed: Use getInstance() instead of new.";

    explicit Manager(const Token* token = nullptr) {
        if (!token) throw std::logic_error(T::kInstantiationError);
    }

    /// None before `init`.
    static T* getInstance() { return _instance.get(); }
    static EventDispatcher& eventDispatcher() { return self(); }

protected:
    /// Makes the instance unless there is one; true when it did.
    static bool create() {
        if (_instance) return false;
        const Token token;
        _instance = make<T>(&token);
        atShutdown([] {
            _instance->dispose();
            _instance = nullptr;
        });
        return true;
    }

    static T& self() {
        if (!_instance) throw std::logic_error(qualifiedName(typeid(T)) + " is used before its init");
        return *_instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace vorlax
