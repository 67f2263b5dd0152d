#include "tests/bots/HockeyBot.h"

#include <algorithm>

namespace vorlax {
namespace {

constexpr std::size_t kReactionFrames = 9;
// A ball that is still far up is followed rather than met far ahead of it: otherwise a flat ball drags the
// paddle to a side wall, and a deflection on the way back down finds the paddle out of reach.
constexpr double kLookAheadSeconds = 0.45;

// Shares of the stage's width.
constexpr double kReachPerFrame = 0.04;
constexpr double kSideWall = 0.085;

}  // namespace

void HockeyBot::think() {
    if (!isDown()) return down(following(&game.paddle()));
    _guesses.push_back(landingX());
    if (_guesses.size() <= kReactionFrames) return;

    const double margin = Paddle::margin() + 1;
    const double goal = std::clamp(_guesses.front(), margin, G::stageWidth - margin);
    const double reach = kReachPerFrame * G::stageWidth;
    _guesses.pop_front();
    move(finger() + Point{std::clamp(goal - finger().x, -reach, reach), 0});
}

double HockeyBot::landingX() const {
    const Body& ball = game.ball().body();
    if (!ball.space() || ball.velocity.y <= 0) return ball.position.x;

    const double drop = std::max(game.paddle().bounds().top() - game.ball().radius() - ball.position.y, 0.0);
    const double lookAhead = std::min(drop / ball.velocity.y, kLookAheadSeconds);
    const double x = ball.position.x + ball.velocity.x * lookAhead;
    const double left = kSideWall * G::stageWidth;
    const double right = G::stageWidth - left;
    if (x < left) return 2 * left - x;
    return x > right ? 2 * right - x : x;
}

}  // namespace vorlax
