/*
 * Moves a bar between the bottom of the stage and its top, by tween or by finger. The page and the
 * fade are not moved on their own: followBar derives both from the bar's y on each frame. A touch
 * ends in setOpen, which starts the slide, and the page's contents are made when a slide up first
 * completes. onReady starts the frame listener, the touches and the first slide.
 */
#include "components/DragBarGpu.h"

#include <algorithm>

#include "components/Layout.h"
#include "kestrix/Kestrix.h"
#include "managers/PopoverManager.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kOpenY = 0;
constexpr double kMinBarHeight = 40;
constexpr double kTitleShareOfBar = 0.4;
constexpr double kArrowShareOfTitle = 0.4;
constexpr double kArrowGap = 15;
/// The page starts this many pixels under the bar, so that no gap shows between them.
constexpr double kPageOverlap = 5;
constexpr Color kPageColor = 0x201E19;
constexpr double kDarkestFade = 0.8;

// In pixels at any scale.
constexpr double kTapSlack = 2;
constexpr double kFlickStep = 25;

}  // namespace

DragBarGpu::DragBarGpu(classic::Clip barSymbol, ButtonBar& btnBar, const std::string& titleText,
                       bool offScreen, bool defaultOpen)
    : _btnBar(&btnBar), _offScreen(offScreen), _defaultOpen(defaultOpen) {
    _fader = add<Quad>(_stageWidth, _stageHeight, 0x000000);
    _fader->touchable = false;
    content = add<Sprite>();
    _container = add<Sprite>();

    const classic::Clip centre = barSymbol.getChildByName("center");
    // Taken out before the symbol is measured and drawn, so that the marker leaves no trace in the
    // bar's picture.
    barSymbol.removeChild(centre);
    barSymbol.scaleToWidth(_stageWidth);
    if (barSymbol.height() < kMinBarHeight * _sf) barSymbol.scaleToHeight(kMinBarHeight * _sf);
    const auto bar = _container->add<Image>(Texture::fromRecipe(classic::drawingOf(barSymbol)));
    bar->x = centred(_stageWidth, bar->width());
    _barHeight = bar->height();
    if (!titleText.empty()) addTitle(titleText, centre.y * barSymbol.scaleY);

    _container->y = _offScreen ? _stageHeight : closedY();
    _container->flatten();
    followBar();
}

void DragBarGpu::setOpen(bool open) {
    _open = open;
    auto slide = tween(_container, kSlideSeconds);
    if (open) {
        Kestrix::trackHidden("open-tabs", "achievements");
        slide.y(kOpenY).onComplete(this, [this] {
            // A drag that kills the slide drops this callback too, so the page waits for a slide
            // that runs to its end.
            if (!std::exchange(_pageCreated, true)) createPage();
        });
        GameAudio::announce(GameAudio::achievements);
    } else if (_offScreen) {
        slide.y(_stageHeight).onComplete(this, [this] { close(); });
    } else {
        slide.y(closedY());
    }
    turnArrows(open ? 0 : kPi);
}

// Undoes hide(), which moved the panel itself; animOut moves the bar instead, and show() undoes
// that.
void DragBarGpu::animIn(double seconds) {
    tween(this, seconds).y(0).onComplete(this, [this] {
        setTakesTouches(true);
        dispatchEventWith(OPEN);
    });
}

void DragBarGpu::animOut(double seconds) {
    // An unfinished `animIn` would turn the touches on again.
    killTweensOf(this);
    setTakesTouches(false);
    tween(_container, seconds).y(_stageHeight).onComplete(this, [this] { dispatchEventWith(CLOSE); });
}

void DragBarGpu::hide() {
    y = _barHeight;
}

void DragBarGpu::show() {
    _container->y = closedY();
}

void DragBarGpu::close() {
    PopoverManager::hidePanel(this);
    dispatchEventWith(CLOSE);
}

void DragBarGpu::onReady() {
    // When open, the page starts at the bar's height less 5, so a sheet of closedY() + 5 ends at
    // the stage's bottom. At index 0 it lies under what a subclass adds.
    content->addChildAt(make<Quad>(_stageWidth, closedY() - kOpenY + kPageOverlap, kPageColor), 0);
    setTakesTouches(true);
    addEventListener(Event::ENTER_FRAME, this, &DragBarGpu::followBar);
    setOpen(_defaultOpen);
    StateGpu::onReady();
}

void DragBarGpu::addTitle(const std::string& titleText, double centreY) {
    const Ref<Image> title = textImage(titleText, {.size = kTitleShareOfBar * _barHeight / _sf});
    title->setPosition(centred(_stageWidth, title->width()), std::round(centreY) - half(title->height()));
    _container->addChild(title);

    const Ref<Texture> arrowTexture = sheetTexture("frames", "barArrow.png");
    const auto addArrow = [&](double side) {
        const auto arrow = _container->add<Image>(arrowTexture);
        arrow->centrePivot();
        arrow->scaleToHeight(kArrowShareOfTitle * title->height());
        const double reach = half(title->width()) + kArrowGap * _sf + half(arrow->width());
        arrow->setPosition(half(_stageWidth) + side * reach, centreY);
        // The pose that turnArrows(kPi) gives, +pi on the left and -pi on the right, so a closed
        // panel's first turn moves nothing.
        arrow->rotation = -side * kPi;
        return arrow;
    };
    _leftArrow = addArrow(-1);
    _rightArrow = addArrow(1);
}

void DragBarGpu::followBar() {
    const double barY = _container->y;
    content->y = barY + _barHeight - kPageOverlap;

    // On a stage 800 high with a bar of 50, a bar at 375 is 50 percent down and the fade is 0.3;
    // from 80 percent down it is clear.
    const double percentDown = std::floor(100 * (barY - kOpenY) / (closedY() - kOpenY));
    const bool isRaised = barY < _stageHeight - _btnBar->height();
    _fader->alpha = isRaised ? std::max(0.0, kDarkestFade - percentDown / 100) : 0;
}

void DragBarGpu::turnArrows(double radians) {
    if (!_leftArrow) return;
    // A flattened container would go on showing the arrows as they were, so it is unflattened for
    // the turn. The two tweens last equally long, so one callback is enough to flatten it again.
    _container->unflatten();
    tween(_leftArrow, kSlideSeconds).rotation(radians);
    tween(_rightArrow, kSlideSeconds).rotation(-radians).onComplete(this, [this] { _container->flatten(); });
}

void DragBarGpu::setTakesTouches(bool takesTouches) {
    if (takesTouches) return _container->addEventListener(TouchEvent::TOUCH, this, &DragBarGpu::onTouch);
    _container->removeEventListeners(TouchEvent::TOUCH, this);
    // Forgets a finger that is still down, so its later moves are ignored.
    _drag.reset();
}

void DragBarGpu::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(_container);
    // The first finger owns the drag until it lifts; others are ignored.
    if (!touch || (_drag && _drag->finger != touch->id)) return;
    const Point at = touch->global;

    if (touch->phase == TouchPhase::Began) {
        _drag = Drag{touch->id, at, at.y};
        if (_open) tween(_container, kSlideSeconds).y(std::min(at.y, closedY()));
    } else if (_drag && touch->phase == TouchPhase::Moved) {
        // The finger takes over from any slide.
        killTweensOf(_container);
        // Negative when the finger went up. The last such step stays for opensOnRelease, which
        // takes it as the speed of a flick.
        _drag->lastStep = at.y - std::exchange(_drag->y, at.y);
        _container->y = at.y;
    } else if (_drag && touch->phase == TouchPhase::Ended) {
        setOpen(opensOnRelease(*_drag, at));
        _drag.reset();
    }
    _container->y = std::max(kOpenY, std::min(_container->y, closedY()));
}

bool DragBarGpu::opensOnRelease(const Drag& drag, Point release) const {
    const Point way = release - drag.start;
    const bool isTap = std::abs(way.x) <= kTapSlack || std::abs(way.y) <= kTapSlack;
    if (isTap) return !_open;
    // A slow release goes to the half of the stage it is in. From a last step of 25 pixels the
    // direction decides: -30 opens even from the lower half.
    if (std::abs(drag.lastStep) < kFlickStep) return release.y < half(_stageHeight);
    return drag.lastStep < 0;
}

}  // namespace vorlax
