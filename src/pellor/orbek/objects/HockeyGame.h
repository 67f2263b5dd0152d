#pragma once

#include <limits>

#include "pellor/orbek/core/AbstractPhysGame.h"
#include "pellor/orbek/objects/BugBase.h"
#include "pellor/orbek/objects/HockeyBall.h"
#include "pellor/orbek/objects/Paddle.h"

namespace vorlax {

/// What the four air-hockey games share: keep the ball off the spikes until the time is up.
class HockeyGame : public AbstractPhysGame {
public:
    static constexpr Material HOCKEY_MATERIAL{
        .elasticity = std::numeric_limits<double>::infinity(), .friction = 0.1, .density = 1};

    HockeyGame(std::string id, Ref<WorldDO> world, int duration)
        : AbstractPhysGame(std::move(id), std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void stop() override;
    /// Also settles the score, by the lives that are left.
    bool hasWon() override;

    HockeyBall& ball() const { return *_ball; }
    Paddle& paddle() const { return *_paddle; }
    int lives() const { return _lives; }

protected:
    void setupGame() override;
    /// Adds whatever is drawn above the paddle and below the ball.
    virtual void createObstacle() {}
    virtual void createBall();
    void createBallAt(Point home);
    static BugClass randomBug();

    /// Makes a bug on top of the root sprite, and sets it going.
    template <class Bug, class... Args>
    Ref<Bug> addBug(Args... args) {
        Ref<Bug> bug = add<Bug>(randomBug(), args...);
        bug->setBehaviour();
        return bug;
    }

    Ref<Paddle> _paddle;
    Ref<HockeyBall> _ball;
    int _lives = 10;
    int _maxLives = 10;
    int _collisionLoss = 1;
    double _tickStartSpeed = 0;
    double _tickMaxSpeed = 0;

private:
    void createRink();
    void createDeathZone(const Rectangle& strip);
    void onSpikeHit();
    void onPaddleHit(Point where);
    void onWallHit();
    /// A design pixel for the ball's speeds, its gravity and its pushes. The ball, the bugs, the box and the
    /// rink's height are shares of the stage's height, so the ball's pace goes with that height too: on a 4:3
    /// screen sf is smaller, and in sf the ball would take an eighth longer to cross the rink. It is sf
    /// wherever the height sets sf.
    double rinkPixel() const;
    double wallImpulse() const;
};

}  // namespace vorlax
