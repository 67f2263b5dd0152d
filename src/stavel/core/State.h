#pragma once

#include "Engine.h"

namespace vorlax {

/// Base of the start-up states on the window's own display list.
class State : public Sprite {
public:
    State();

    /// Runs `onPurge`, once in the object's life, and ends every listener, delayed call and load that it
    /// owns. Leaving the stage calls it.
    void purge();

protected:
    virtual void onAddedToStage();
    /// The building step: runs once, on the first frame after the state has reached the stage.
    virtual void onReady();
    /// The release step. An override calls its base.
    virtual void onPurge();

    double _sf = 0;
    double _stageWidth = 0;
    double _stageHeight = 0;

private:
    bool _isPurged = false;
};

}  // namespace vorlax
