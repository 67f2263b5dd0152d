/*
 * Holds the state and interface of a physics game in which ticks are launched one after another
 * along a field, and a set number of landings wins. The list of ticks keeps their order of play;
 * the current tick is the one in hand, and while it flies the target refers to it as well. The
 * count of landings and its target decide the win.
 */
#pragma once

#include "pellor/core/PLRParallaxManager.h"
#include "pellor/display/buttons/PLRButton.h"
#include "pellor/orbek/core/AbstractPhysGame.h"
#include "pellor/orbek/game61/Obj61Field.h"
#include "pellor/orbek/game61/Obj61PushBall.h"

namespace vorlax {

/// Flick ticks down a long field, past the bugs, so that they come to rest on the pad short of the laser.
class Game61CoinPush : public AbstractPhysGame {
public:
    Game61CoinPush(Ref<WorldDO> world, int duration)
        : AbstractPhysGame("game61", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void enter() override;
    void start() override;
    void advanceTime(double seconds) override;
    // The test is for equality: with a target of 1 it is false at 0 landings, true at 1 and false
    // again at 2.
    bool hasWon() override { return _numLanded == _targetToLand; }

    // This, pad(), buttons() and resetButton() dereference members that start out empty, so call
    // them only once those are filled.
    Obj61PushBall& currentTick() const { return *_currentTick; }
    /// In the order in which they come into play.
    const std::vector<Ref<Obj61PushBall>>& ticks() const { return _ticks; }
    const Obj61Platform& pad() const { return *_pad; }
    int numLanded() const { return _numLanded; }
    double platformFriction() const { return _platformFriction; }
    double scroll() const { return _container->x; }
    const Sprite& buttons() const { return *_btns; }
    const PLRButton& resetButton() const { return *_btnReset; }

private:
    void setupGame() override;
    void createField();
    void createEnemies();
    void createCamera();
    void createButtons();
    void createWalls();
    void createTicks();

    void onTick(Interaction interaction, physics::CbType other, std::function<void(Obj61PushBall&)> handler);
    void setOnPad(Obj61PushBall& tick, bool isOnPad);
    void onLaunched();
    void followTarget();
    void land();
    void recall();
    void loadTick();
    void returnCamera();
    void showButtons(bool show);

    const double _width = 1100 * _sf;
    int _totalEnemies = 0;
    double _minEnemySpeed = 0;
    double _maxEnemySpeed = 0;
    double _enemyDamage = 0;
    double _tickLife = 0;
    // Starts at 1 because a target of 0 would equal the initial _numLanded and make hasWon() true
    // before a landing.
    int _targetToLand = 1;
    double _platformFriction = 0;

    std::vector<Ref<Obj61PushBall>> _ticks;
    Ref<Obj61PushBall> _currentTick;
    /// The current tick while it is in flight.
    Ref<Obj61PushBall> _target;
    int _numLanded = 0;
    bool _targetOnPlatform = false;

    // Made with the game and never replaced, so scroll() can be read before the field is built.
    const Ref<Sprite> _container = make<Sprite>();
    Ref<Obj61Background> _floor;
    Ref<Obj61Platform> _pad;
    Ref<PLRParallaxManager> _paralax;
    Ref<Sprite> _btns;
    Ref<PLRButton> _btnLeft;
    Ref<PLRButton> _btnRight;
    Ref<PLRButton> _btnReset;
};

}  // namespace vorlax
