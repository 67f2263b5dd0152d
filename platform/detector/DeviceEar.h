#pragma once

#include <memory>

#include "platform/detector/Ear.h"
#include "platform/detector/signal/Format.h"

namespace mark {

/// The ear of the shipped game: the device's microphone, or nothing where there is none.
std::unique_ptr<Ear> openDeviceEar(Keys keys);

}  // namespace mark
