#pragma once

#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/detector/signal/Fix.h"
#include "platform/detector/signal/Format.h"

namespace mark {

/// Runs a `Listener` on a thread of its own.
class ListenerThread {
public:
    ListenerThread(Keys keys, int sampleRate);

    /// Hands over more sound and collects the fixes found so far. It does not wait for the listener.
    std::vector<Fix> exchange(std::span<const float> samples);

private:
    void run(const std::stop_token& stop, Keys keys, int sampleRate);

    std::mutex _mutex;
    std::condition_variable_any _soundArrived;
    std::vector<float> _sound;
    std::vector<Fix> _fixes;
    // Last, so that it is joined before what it uses is destroyed.
    std::jthread _thread;
};

}  // namespace mark
