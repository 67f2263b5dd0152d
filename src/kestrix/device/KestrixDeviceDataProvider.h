#pragma once

#include "kestrix/Types.h"

namespace vorlax::kestrix {

/// The facts about the device that the client puts on its events. It asks afresh for every event.
class KestrixDeviceDataProvider {
public:
    virtual ~KestrixDeviceDataProvider() = default;

    virtual OptionalText getDeviceId(const Context* context) const = 0;
    /// "landscape" or "portrait".
    virtual std::string getOrientationString(const Context* context) const = 0;
    /// "1" or "0".
    virtual std::string getScreenReaderEnabled(const Context* context) const = 0;
};

}  // namespace vorlax::kestrix
