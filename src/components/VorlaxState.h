#pragma once

#include "components/ButtonBar.h"
#include "stavel/core/StateGpu.h"

namespace vorlax {

/// Base of every full screen and page: the area inside the margins, a content layer, and the icon bar on top.
class VorlaxState : public StateGpu {
public:
    VorlaxState();

    ButtonBar& btnBar() const { return *_btnBar; }

    /// The first way out wins: true once, after which the screen takes no more touches.
    ///
    ///     if (!beginLeaving()) return;
    bool beginLeaving();
    bool isLeaving() const { return _isLeaving; }
    /// Whether the object lies on a screen that is leaving. A finger that was down already still reaches it.
    static bool isOnLeavingScreen(const DisplayObject& object);

protected:
    /// A screen may replace it; the icon bar stays where it is.
    Rectangle _usableArea;
    Ref<Sprite> _content;
    Ref<ButtonBar> _btnBar;

private:
    bool _isLeaving = false;
};

}  // namespace vorlax
