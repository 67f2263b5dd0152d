#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pellor/orbek/game31/Game31CogOfDoom.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Keeps a finger on the cog. Each time it can react, it foresees the ball's next two seconds, with its
/// bounces off the rim, the lamps and the bug, for each way of turning the cog, and takes the one that lights
/// a dark lamp soonest and puts no lit one out; with every lamp lit, the one that keeps the lamps furthest
/// from the ball and the ball on a path near the middle, where it meets the lamps least.
class Game31Bot : public BotFor<Game31CogOfDoom> {
public:
    using BotFor::BotFor;

private:
    /// One ease of the cog to a new rotation, as the game turns it after a move of the finger.
    struct Turn {
        double from = 0;
        double by = 0;
        std::int64_t startFrame = 0;

        double rotationAt(std::int64_t frame) const;
    };

    /// Something round that moves a step each frame, placed from the cog's centre.
    struct Flight {
        Point at;
        Point step;
    };

    /// What the bot foresees of one way of turning the cog.
    struct Outlook {
        std::vector<bool> lit;
        /// A lamp that the ball touches counts again only once the ball has left it.
        std::vector<bool> touching;
        /// The lower, the better.
        double cost = 0;
        double clearance = 0;
        double nearestDark = 0;
    };

    void think() override;
    void measure();
    /// The ease that a move of the finger in that frame sets off.
    Turn turnFrom(double target, std::int64_t moveFrame) const;
    /// The cog's rotation in each coming frame, if the next move of the finger turns it to `target`, or if
    /// the finger stays.
    std::vector<double> rotations(std::optional<double> target) const;
    double costOf(const std::vector<double>& rotations) const;
    void bounceOffRim(Flight& ball, double rotation) const;
    void bounceOffBug(Flight& ball, const Flight& bug) const;
    /// False once the ball puts a lit lamp out.
    bool meetLamps(Outlook& outlook, Flight& ball, double rotation, double lastRotation, int frame) const;
    /// From the ball's centre to the nearest point of a lamp at that angle, less the ball's radius; and the
    /// way from there to the ball.
    double gapToLamp(Point ball, double angle, Point* outwards) const;
    /// The same for the cog's ring, turned so.
    double gapToRim(Point ball, double rotation, Point* outwards) const;

    bool _hasGrip = false;
    double _grip = 0;
    Turn _turn;
    // Measured once: the hole's least radius, and a lamp's corners before it turns.
    double _hole = 0;
    std::vector<Point> _lampCorners;
    double _lampDistance = 0;
    double _lampRadius = 0;
};

}  // namespace vorlax
