#include "platform/detector/DeviceEar.h"

#include <chrono>

#include "platform/core/Clock.h"
#include "platform/detector/MicrophoneEar.h"

namespace mark {
namespace {

/// Game time falls behind on a slow machine, and the television does not wait for it.
double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<Ear> openDeviceEar(Keys keys) {
    using Work = MicrophoneEar::Work;
    auto microphone = platform::Microphone::open();
    if (!microphone) return nullptr;
    const bool isVirtual = platform::Clock::isVirtual();
    return std::make_unique<MicrophoneEar>(std::move(microphone), keys,
                                           isVirtual ? Work::Inline : Work::OnItsOwnThread,
                                           isVirtual ? platform::Clock::seconds : realSeconds);
}

}  // namespace mark
