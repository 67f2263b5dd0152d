#pragma once

#include "pellor/orbek/game51/Obj51Bug.h"

namespace vorlax {

/// A bug that glides to its target and from there orbits the centre of the stage until it is stopped.
class Obj52Bug : public Obj51Bug {
public:
    using Obj51Bug::Obj51Bug;

    void advanceTime(double seconds) override;
    /// Where the orbit begins, in degrees.
    void setSecondTarget(double angle) { _angle = angle; }
    void stop() override;

private:
    void release() override { marchToTarget(); }
    void onArrival() override;

    double _angle = 0;
    bool _isOrbiting = false;
};

}  // namespace vorlax
