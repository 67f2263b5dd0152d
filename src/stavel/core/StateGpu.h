#pragma once

#include "Engine.h"

namespace vorlax {

/// Base of every screen, page and panel on the 2D layers, and of most widgets.
class StateGpu : public Sprite {
public:
    StateGpu();

    /// Runs `onPurge`, once in the object's life, and ends every listener, delayed call and load that it owns
    /// and every tween of it. Leaving the stage calls it, as does `dispose` while on the stage.
    void purge();
    bool isPurged() const { return _isPurged; }

protected:
    virtual void onAddedToStage();
    /// The building step: runs once, inside the call that puts the object on the stage.
    virtual void onReady();
    /// The release step, for whatever does not go by itself. An override calls its base.
    virtual void onPurge();
    void onDispose() override;

    double _sf;
    double _stageWidth;
    double _stageHeight;

private:
    bool _isPurged = false;
};

}  // namespace vorlax
