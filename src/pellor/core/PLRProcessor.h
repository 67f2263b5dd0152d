#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Juggler.h"

namespace vorlax {
using namespace platform;

/// Spreads slow calls over the foreground layer's clock, one a frame.
class PLRProcessor : public Object, public IAnimatable {
public:
    /// `callback` runs in the frame after the last call.
    explicit PLRProcessor(std::function<void()> callback) : _callback(std::move(callback)) {}

    template <class Function, class... Args>
    void addProcess(Function function, Args... arguments) {
        _calls.emplace_back([=] { std::invoke(function, arguments...); });
    }

    /// Runs the calls from the first, after waiting `delay` frames.
    void start(int delay = 1);
    void advanceTime(double seconds) override;
    /// Leaves the clock and forgets the calls and the callback.
    void destroy();

private:
    void finish();

    std::function<void()> _callback;
    std::vector<std::function<void()>> _calls;
    std::size_t _nextCall = 0;
    int _framesSpent = 0;
    int _framesToWait = 0;
    std::int64_t _startTime = 0;
};

}  // namespace vorlax
