/*
 * Assembles a screen's border from mirrored pictures, glowing edges and, when both outlines are
 * given, a static physics wall. buildHull comes first because it fills _sides, from which the
 * neons, the button's label and the inner rectangle are placed. With a timer the horizontal edges
 * become bars that shrink as time runs out, and with a target score the upright ones become
 * columns of slots. startTimer hooks updateTimer to the frame event; that drives the bars and the
 * flashing, and sends COMPLETE when the time is up.
 */
#include "components/Frame.h"

#include <algorithm>

#include "G.h"
#include "components/FrameGauges.h"
#include "dataObjects/WorldDO.h"
#include "pellor/orbek/core/PhysBodyISO.h"
#include "platform/scene/Filters.h"
#include "platform/vector/Shape.h"
#include "platform/vector/TextField.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "stavel/utils/Bitmap9Grid.h"

namespace vorlax {
namespace {

constexpr Point kDesignSize{1920, 1080};
constexpr double kNeonWidth = 43;
constexpr double kNeonHeight = 37;
constexpr double kFlashWhiteAbove = 60;
constexpr double kFlashRedBelow = 11;
constexpr double kFlashSeconds = 0.5;
constexpr Color kLabelColor = 0xFEE801;

/// One of the frame's pictures, with its size on this frame in whole pixels.
struct Piece {
    Piece(std::string_view frame, double scale)
        : texture(SpritesheetManager::getObjectByName("frames", frame, false, true, true, false).texture()),
          width(toInt32(texture->width() * scale)),
          height(toInt32(texture->height() * scale)) {}

    /// Every picture is drawn for the top left; a mirror of -1 turns it to face the other way.
    void place(Sprite& holder, const Rectangle& area, Point mirror = {1, 1}) const {
        const auto image = holder.add<Image>(texture);
        image->scaleX = mirror.x * area.width / texture->width();
        image->scaleY = mirror.y * area.height / texture->height();
        // A mirrored image extends back from its position, so it starts at the far edge: an area
        // from 100 to 140 is drawn from 140 leftwards.
        image->setPosition(mirror.x < 0 ? area.right() : area.x, mirror.y < 0 ? area.bottom() : area.y);
    }

    Ref<Texture> texture;
    double width;
    double height;
};

}  // namespace

Frame::Frame(const Ref<WorldDO>& world, double frameWidth, double frameHeight, const Options& options)
    : _color(world->color),
      _size{frameWidth, frameHeight},
      _frameScale(std::min(frameWidth / kDesignSize.x, frameHeight / kDesignSize.y)),
      _timer(std::max(options.timer, 0)) {
    touchable = false;
    buildHull(options);
    buildNeons(options);
    if (options.enterButton) changeBtnText("Enter");

    _innerRect = {_sides.left.width, _sides.top.height, frameWidth - _sides.left.width - _sides.right.width,
                  frameHeight - _sides.top.height - _sides.bottom.height};
    const auto touchArea = add<Quad>(_innerRect.width, _innerRect.height);
    touchArea->setPosition(_innerRect.x, _innerRect.y);
    touchArea->alpha = 0;

    if (!options.insideWall.empty() && !options.outsideWall.empty())
        buildWall(options.insideWall, options.outsideWall);
}

void Frame::startTimer() {
    // A frame without a timer, or with a negative one, is left alone. The countdown itself begins
    // at the first updateTimer.
    if (_timer > 0) addEventListener(Event::ENTER_FRAME, this, &Frame::updateTimer);
}

void Frame::stopTimer() {
    // _startTime is kept, so a later startTimer() without reset() counts the pause as time spent.
    removeEventListener(Event::ENTER_FRAME, this, &Frame::updateTimer);
}

void Frame::reset() {
    _startTime.reset();
    for (const auto& timerBar : _timerBars) timerBar->bar->scaleX = 1;
    stopFlashing();
}

void Frame::updateScore(int count) {
    for (const auto& column : _scoreColumns) {
        // Slot 0 is the lowest, so a column fills upwards; a count above the number of slots
        // lights them all.
        for (int i = 0; i < std::ssize(column); ++i) column[i]->setToggle(i < count);
    }
}

// Replaces the old label, so it can be called repeatedly, but only once buildHull has set
// _sides.bottom.
void Frame::changeBtnText(const std::string& text) {
    disposeAndClear(_label);
    classic::TextField field(text, G::font1Medium, 19 * _sf, kLabelColor);
    field.setWidth(std::max(field.width(), _sides.bottom.width));
    _label = add<Image>(Texture::fromRecipe(classic::drawingOf(std::move(field)), true));
    _label->smoothing = Smoothing::Trilinear;
    _label->x = centred(_size.x, _label->width());
    _label->y = _sides.bottom.y + centred(_sides.bottom.height, _label->height()) + 2 * _sf;
}

Rectangle Frame::innerRect() const {
    // The frame's own scale is applied, which gives the parent's units, but its position is not
    // added.
    return Matrix::scaling(scaleX, scaleY).apply(_innerRect);
}

void Frame::onPurge() {
    // The endless flashing tweens have to end while the bars still exist.
    stopFlashing();
    if (!dontPurge) removeChildren(true);
    StateGpu::onPurge();
}

void Frame::buildHull(const Options& options) {
    // Outside the flattened hull, so that a screen can still change its opacity.
    if (options.showBlackBG) {
        bgShape = add<Quad>(_size.x, _size.y, 0x000000);
        bgShape->alpha = options.blackAlpha;
    }
    const auto holder = add<Sprite>();
    const Piece corner("frame_corner.png", _frameScale);
    const Piece side("topToBottomStretcher.png", _frameScale);
    const Piece top("leftToRightStretcher.png", _frameScale);
    const Piece foot = options.enterButton ? Piece("frame_corner_button.png", _frameScale) : corner;
    const Piece bottom = options.enterButton ? Piece("leftToRightStretcherButton.png", _frameScale) : top;

    const auto [w, h] = _size;
    corner.place(*holder, {0, 0, corner.width, corner.height});
    corner.place(*holder, {w - corner.width, 0, corner.width, corner.height}, {-1, 1});
    foot.place(*holder, {0, h - foot.height, foot.width, foot.height}, {1, -1});
    foot.place(*holder, {w - foot.width, h - foot.height, foot.width, foot.height}, {-1, -1});

    // The side pieces fill what the corners leave: with a height of 600, a corner of 100 and a
    // foot of 140 they are 360 long.
    const double sideLength = h - corner.height - foot.height;
    _sides = {.left = {0, corner.height, side.width, sideLength},
              .right = {w - side.width, corner.height, side.width, sideLength},
              .top = {corner.width, 0, w - 2 * corner.width, top.height},
              .bottom = {foot.width, h - bottom.height, w - 2 * foot.width, bottom.height}};
    side.place(*holder, _sides.left);
    side.place(*holder, _sides.right, {-1, 1});
    top.place(*holder, _sides.top);
    bottom.place(*holder, _sides.bottom, {1, -1});
    holder->flatten();
}

void Frame::buildNeons(const Options& options) {
    const Point neon = Point{kNeonWidth, kNeonHeight} * _frameScale;
    const Point inset = Point{4, 3} * _sf;
    const auto across = [&](const Rectangle& side, double top) {
        const Rectangle area{side.x, top, side.width, neon.y};
        _timer > 0 ? addTimerBar(area) : addNeon(area);
    };
    const auto upright = [&](const Rectangle& side, double left) {
        const Rectangle area{left, side.y, neon.x, side.height};
        options.targetScore > 0 ? addScoreColumn(area, options.targetScore) : addNeon(area);
    };
    across(_sides.top, inset.y);
    upright(_sides.right, _size.x - inset.x - neon.x);
    // The button takes the bottom edge, so a timer then has just the one bar at the top.
    if (!options.enterButton) across(_sides.bottom, _size.y - inset.y - neon.y);
    upright(_sides.left, inset.x);
}

void Frame::addNeon(const Rectangle& area) {
    const auto neon = add<Quad>(area.width, area.height, _color);
    neon->setPosition(area.x, area.y);
    neon->filter = make<BlurFilter>(_sf, _sf, 0.5);
}

void Frame::addTimerBar(const Rectangle& area) {
    _timerBars.push_back(add<TimerBar>(area.width, area.height, _color));
    _timerBars.back()->setPosition(area.x, area.y);
}

void Frame::addScoreColumn(const Rectangle& area, int slots) {
    const double gap = _sf;
    // A height of 109 with a gap of 1 and 10 slots gives (109 - 9) / 10 = 10 for each. When the
    // gaps alone outgrow the area the slots get height 0, not a negative one.
    const double slotHeight = std::max((area.height - gap * (slots - 1)) / slots, 0.0);
    auto& column = _scoreColumns.emplace_back();
    // Built from the bottom slot up, the order that updateScore relies on.
    for (int i = slots - 1; i >= 0; --i) {
        column.push_back(add<ScoreSlot>(area.width, slotHeight, _color));
        column.back()->setPosition(area.x, area.y + i * (slotHeight + gap));
    }
}

void Frame::buildWall(std::span<const Point> inside, std::span<const Point> outside) {
    classic::Shape ring;
    ring.drawPolygon({outside.begin(), outside.end()});
    ring.drawPolygon({inside.begin(), inside.end()});
    ring.scaleToWidth(_size.x);
    // Only the middle stretches, so the bevels keep their angles on any screen.
    auto sliced = Bitmap9Grid::sliceShape(ring);
    sliced.setWidth(_size.x);
    sliced.setHeight(_size.y);

    const Bitmap picture = sliced.toBitmap();
    // The body is made from the stretched picture rather than from the two outlines, so the wall
    // has the size of this frame.
    const PhysBitmapDataISO field(picture);
    _body = PhysBodyISO::run(field, field.bounds);
    _body->translateShapes(Point(half(picture.width()), half(picture.height())));
    _body->type = BodyType::Static;
    _body->allowMovement = _body->allowRotation = false;
    PhysGlobals::markAsWall(*_body);
    _body->setSpace(PhysGlobals::SPACE);
}

void Frame::updateTimer() {
    if (!_startTime) _startTime = Clock::getTimer();
    const double total = _timer * 1000.0;
    const double left = total - static_cast<double>(Clock::getTimer() - *_startTime);
    // A timer of 90 flashes white for its first 30 seconds, is plain until 11 are left, then
    // flashes red. The plain stretch ends the white, which startFlashing would otherwise keep.
    if (left > kFlashWhiteAbove * 1000) {
        startFlashing(0xFFFFFF);
    } else if (left < kFlashRedBelow * 1000) {
        startFlashing(0xFF0000);
    } else if (_isFlashing) {
        stopFlashing();
    }
    // Hundredths of a second left: 45670 ms gives 4567.
    _score = toInt32(left / 10);
    for (const auto& timerBar : _timerBars) timerBar->bar->scaleX = left / total;
    if (left > 0) return;
    // Reset before the event, so that whatever a handler starts is not wiped afterwards. The frame
    // listener stays on, so without stopTimer() the next frame begins a new countdown.
    reset();
    dispatchEventWith(Event::COMPLETE);
}

void Frame::startFlashing(Color color) {
    // updateTimer asks again on each frame; a flash already running goes on, in the colour it
    // began with.
    if (std::exchange(_isFlashing, true)) return;
    for (const auto& timerBar : _timerBars)
        tween(timerBar->bar, kFlashSeconds).color(color).repeat(Tween::kForever).yoyo();
}

void Frame::stopFlashing() {
    _isFlashing = false;
    for (const auto& timerBar : _timerBars) {
        // The tween can stop at any mix of two colours, so the bar's own one is put back.
        killTweensOf(timerBar->bar);
        timerBar->bar->setColor(_color);
    }
}

}  // namespace vorlax
