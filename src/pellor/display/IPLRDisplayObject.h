#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"

namespace vorlax {
using namespace platform;

/// Something on screen that can be named, hidden, switched off and listened to.
class IPLRDisplayObject {
public:
    virtual ~IPLRDisplayObject() = default;

    /// Where to add and remove listeners.
    virtual EventDispatcher& eventDispatcher() = 0;
    virtual void setName(std::string name) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace vorlax
