#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "stavel/utils/removeClassPrefix.h"

namespace vorlax {
using namespace platform;

/// A state class as a value: its short name, and how to build one.
template <class Base>
struct StateClassOf {
    template <std::derived_from<Base> T>
    static StateClassOf of() {
        return {removeClassPrefix(typeid(T)), []() -> Ref<Base> { return make<T>(); }};
    }

    std::string name;
    Ref<Base> (*create)() = nullptr;
};

/// What the two state managers share: classes registered by short name, and one current state on a stage.
template <class Base>
class StateMachine {
public:
    using Class = StateClassOf<Base>;

    /// `label` names the manager in diagnostic lines.
    explicit StateMachine(const char* label) : _label(label) {}

    void init(Sprite& stage, const std::vector<Class>& classes) {
        _stage = &stage;
        for (const Class& type : classes) {
            if (!_classes.emplace(type.name, type).second)
                throw std::logic_error("Duplicate state with the name '" + type.name + "'");
            trace("[ ", _label, " ] Adding state '", type.name, "'");
        }
    }

    /// The class registered under the same short name; throws when there is none.
    const Class& registered(const Class& type) const {
        const auto found = _classes.find(type.name);
        if (found == _classes.end())
            throw std::logic_error("A state with the name '" + type.name + "' does not exist");
        return found->second;
    }

    /// The old state is purged before the new one exists. `below` children of the stage stay on top of it.
    void change(const Class& type, int below = 0) {
        trace("[ ", _label, " ] Changing state '", type.name, "'");
        const Class& next = registered(type);
        if (const Ref<Base> old = std::exchange(_current, nullptr)) _stage->removeChild(old);
        _current = next.create();
        _stage->addChildAt(_current, _stage->numChildren() - below);
    }

    void purge() {
        if (_current) _current->purge();
    }

    Sprite& stage() const { return *_stage; }
    Base* current() const { return _current.get(); }

private:
    const char* _label;
    Sprite* _stage = nullptr;
    Ref<Base> _current;
    std::map<std::string, Class> _classes;
};

}  // namespace vorlax
