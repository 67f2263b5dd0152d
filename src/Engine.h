#pragma once

// The parts of the platform that nearly every screen and game uses.

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Touch.h"
#include "platform/tween/Tween.h"

namespace vorlax {
using namespace platform;
}
