/*
 * Sets up a screen's fixed layers and tracks whether it is on its way out. `beginLeaving` sets a
 * flag that `isOnLeavingScreen` finds by climbing from an object through its parents, so a control
 * needs no link to its screen.
 */
#include "components/VorlaxState.h"

#include "G.h"
#include "components/Layout.h"

namespace vorlax {

VorlaxState::VorlaxState() {
    const Rectangle wholeStage{0, 0, _stageWidth, _stageHeight};
    _usableArea = wholeStage.inflated(-G::hMargin, -G::vMargin);
    // However little it holds, a screen measures the whole stage.
    for (const Rectangle& area : {wholeStage, _usableArea}) {
        const Ref<Quad> extent = invisibleQuad(area);
        // The quads are there for their size alone, and must not take touches.
        extent->touchable = false;
        addChild(extent);
    }
    _content = add<Sprite>();
    _btnBar = add<ButtonBar>(_usableArea);
}

bool VorlaxState::beginLeaving() {
    touchable = false;
    return !std::exchange(_isLeaving, true);
}

bool VorlaxState::isOnLeavingScreen(const DisplayObject& object) {
    // The search goes on past a screen that is not leaving, as an outer one may be.
    for (const Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* screen = dynamic_cast<const VorlaxState*>(ancestor);
        if (screen && screen->_isLeaving) return true;
    }
    return false;
}

}  // namespace vorlax
