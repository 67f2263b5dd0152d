/*
 * Wraps the tap handler in a test made at each tap, since the button has no parent screen yet
 * while it is being constructed.
 */
#include "components/ScreenButton.h"

#include "components/VorlaxState.h"

namespace vorlax {

ScreenButton::ScreenButton(Handler onTap) {
    addEventListener(Event::TRIGGERED, this, [this, onTap = std::move(onTap)] {
        if (onTap && !VorlaxState::isOnLeavingScreen(*this)) onTap();
    });
    once(Event::REMOVED_FROM_STAGE, this, [this] { dispose(); });
}

}  // namespace vorlax
