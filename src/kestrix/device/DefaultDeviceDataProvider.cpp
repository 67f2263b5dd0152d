/*
 * Answers from the stage and device facts as they are at the call, storing nothing.
 */
#include "kestrix/device/DefaultDeviceDataProvider.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/Layer.h"

namespace vorlax::kestrix {

std::string DefaultDeviceDataProvider::getOrientationString(const Context* context) const {
    const platform::Stage* stage = context ? context->stage() : nullptr;
    // Landscape needs a strictly greater width. A square stage, a missing stage and a null context
    // all give portrait.
    return stage && stage->stageWidth() > stage->stageHeight() ? "landscape" : "portrait";
}

std::string DefaultDeviceDataProvider::getScreenReaderEnabled(const Context*) const {
    const platform::DeviceFacts& device = platform::Runtime::current().device();
    // Support alone is not enough: accessibility must also be active.
    return device.accessibilitySupported && device.accessibilityActive ? "1" : "0";
}

}  // namespace vorlax::kestrix
