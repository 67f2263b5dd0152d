#include "platform/runtime/Microphone.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform {

std::unique_ptr<Microphone> Microphone::open() {
    try {
        return Runtime::current().host().openMicrophone();
    } catch (const std::runtime_error& error) {
        logError("No microphone: ", error.what());
        return nullptr;
    }
}

}  // namespace platform
