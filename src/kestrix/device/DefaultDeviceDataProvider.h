#pragma once

#include "kestrix/device/KestrixDeviceDataProvider.h"

namespace vorlax::kestrix {

/// Reads the context's stage and the runtime's device facts. It knows no device id.
class DefaultDeviceDataProvider : public KestrixDeviceDataProvider {
public:
    OptionalText getDeviceId(const Context*) const override { return std::nullopt; }
    std::string getOrientationString(const Context* context) const override;
    std::string getScreenReaderEnabled(const Context* context) const override;
};

}  // namespace vorlax::kestrix
