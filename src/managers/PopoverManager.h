#pragma once

#include "components/VorlaxState.h"
#include "stavel/core/Manager.h"

namespace vorlax {

/// Puts a panel on top of a screen, and takes it off again.
class PopoverManager : public Manager<PopoverManager> {
public:
    using Manager::Manager;

    static void showPanel(VorlaxState& screen, Arg<DisplayObject> panel);
    /// Throws unless the panel lies on a screen.
    static void hidePanel(Arg<DisplayObject> panel);
};

}  // namespace vorlax
