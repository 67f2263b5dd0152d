#pragma once

#include "pellor/orbek/objects/Ball.h"

namespace vorlax {

/// The air-hockey ball: perfectly elastic, and relaunched almost straight up or down.
class HockeyBall : public Ball {
public:
    HockeyBall(double size, double startSpeed, double maxSpeed);

private:
    void addBackToPhysSpace() override;
};

}  // namespace vorlax
