#pragma once

#include "platform/scene/Image.h"

namespace vorlax {
using namespace platform;

/// Base of the animations that lead from one state's snapshot to the next one's.
class TransitionType : public EventDispatcher {
public:
    TransitionType(Ref<Image> from, Ref<Image> to);

    virtual void start() {}
    /// Sends "complete".
    void stop();
    bool hasStopped() const { return _hasStopped; }

protected:
    Ref<Image> _from;
    Ref<Image> _to;

private:
    bool _hasStopped = false;
};

/// A transition's class as a value: `transitionClass<Fade>`.
using TransitionClass = Ref<TransitionType> (*)(Ref<Image> from, Ref<Image> to);

template <std::derived_from<TransitionType> T>
Ref<TransitionType> transitionClass(Ref<Image> from, Ref<Image> to) {
    return make<T>(std::move(from), std::move(to));
}

}  // namespace vorlax
