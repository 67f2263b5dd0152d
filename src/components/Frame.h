#pragma once

#include <optional>
#include <span>
#include <vector>

#include "stavel/core/StateGpu.h"

namespace platform::physics {
class Body;
}

namespace vorlax {

class ScoreSlot;
class TimerBar;
class WorldDO;

struct FrameOptions {
    bool showBlackBG = false;
    /// With both outlines, the ring between them becomes a physics wall.
    std::span<const Point> insideWall;
    std::span<const Point> outsideWall;
    bool enterButton = false;
    /// Seconds; with a timer the top and bottom neons are bars that drain.
    int timer = 0;
    /// With a target score the side neons are columns of that many slots.
    int targetScore = 0;
    double blackAlpha = 0.5;
};

/// The neon frame round a play area; also the arcade's world card and the show's level banner.
/// It is untouchable at first, and sends `Event::COMPLETE` each time its timer runs out.
class Frame : public StateGpu {
public:
    using Options = FrameOptions;

    /// The outlines that follow the frame's pictures, in a 511 x 288 space.
    static constexpr Point kInsideWall[] = {{30, 52},   {66, 18},   {163, 18},  {170, 27},  {341, 27},
                                            {349, 18},  {446, 18},  {481, 52},  {473, 59},  {473, 228},
                                            {481, 236}, {446, 270}, {349, 270}, {341, 262}, {170, 262},
                                            {163, 270}, {66, 270},  {30, 235},  {39, 228},  {39, 59}};
    static constexpr Point kOutsideWall[] = {{0, 0}, {511, 0}, {511, 288}, {0, 288}};

    Frame(const Ref<WorldDO>& world, double frameWidth, double frameHeight, const Options& options = {});

    void startTimer();
    void stopTimer();
    /// Fills the bars again; a running timer starts over.
    void reset();
    /// Lights that many slots of both columns, from the bottom.
    void updateScore(int count);
    void changeBtnText(const std::string& text);

    /// The time left in hundredths of a second; 0 until the timer runs.
    int score() const { return _score; }
    /// The play area, scaled as the frame is but not moved with it.
    Rectangle innerRect() const;
    const Ref<physics::Body>& body() const { return _body; }
    /// The size it was built at, whatever its scale.
    double width() const override { return _size.x; }
    double height() const override { return _size.y; }

    /// Keeps its look when it leaves the stage, to be shown again by the next screen.
    bool dontPurge = false;
    /// Only with `showBlackBG`.
    Ref<Quad> bgShape;

protected:
    void onPurge() override;

private:
    struct Sides {
        Rectangle left, right, top, bottom;
    };

    void buildHull(const Options& options);
    void buildNeons(const Options& options);
    void addNeon(const Rectangle& area);
    void addTimerBar(const Rectangle& area);
    void addScoreColumn(const Rectangle& area, int slots);
    void buildWall(std::span<const Point> inside, std::span<const Point> outside);
    void updateTimer();
    void startFlashing(Color color);
    void stopFlashing();

    Color _color;
    Point _size;
    double _frameScale;
    Sides _sides;
    Rectangle _innerRect;
    Ref<physics::Body> _body;
    Ref<Image> _label;
    std::vector<Ref<TimerBar>> _timerBars;
    /// Each from the bottom up.
    std::vector<std::vector<Ref<ScoreSlot>>> _scoreColumns;
    int _timer;
    std::optional<std::int64_t> _startTime;
    int _score = 0;
    bool _isFlashing = false;
};

}  // namespace vorlax
