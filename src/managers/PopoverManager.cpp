/*
 * Adds a panel to a screen and takes it off again.
 */
#include "managers/PopoverManager.h"

namespace vorlax {

void PopoverManager::showPanel(VorlaxState& screen, Arg<DisplayObject> panel) {
    trace("[ PopoverManager ] showPanel");
    screen.addChild(panel);
}

void PopoverManager::hidePanel(Arg<DisplayObject> panel) {
    trace("[ PopoverManager ] hidePanel");
    // A panel without a parent fails the cast too, so hiding it twice throws.
    if (!dynamic_cast<VorlaxState*>(panel->parent())) throw std::logic_error("The panel is not on a screen");
    panel->removeFromParent();
}

}  // namespace vorlax
