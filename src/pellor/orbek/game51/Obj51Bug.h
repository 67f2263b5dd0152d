#pragma once

#include "pellor/orbek/objects/BugBase.h"

namespace vorlax {

/// A bug that marches to its target, turns once round and marches home, over and over.
/// Its body follows an anchor on a spring, so that the ball can push it aside for a moment.
class Obj51Bug : public BugBase {
public:
    explicit Obj51Bug(BugClass pictureClass);

    void setBehaviour() override;
    /// Puts it there, and makes that its home.
    void setPos(double newX, double newY);
    void setTarget(double targetX, double targetY) { _target = {targetX, targetY}; }
    /// Sends it home for good.
    virtual void stop();

    // Whole seconds. The first movement is scheduled before the game sets them.
    int waitTime = 4;
    int moveTime = 2;
    int releaseDelay = 3;

protected:
    virtual void release();
    virtual void returnToStart();
    virtual void onArrival();

    void releaseAfter(double seconds);
    void marchToTarget();
    /// Cancels every pending step and movement.
    void halt();
    /// Halts for good, where it is.
    void popDown();

    Ref<PivotJoint> _joint;

private:
    TweenBuilder<PivotJoint> marchTo(Point goal);

    Point _start;
    Point _target;
};

}  // namespace vorlax
