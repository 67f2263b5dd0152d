/*
 * Builds a world's card and plays the move from the card to the world screen. changeWorld discards
 * the old children and lays out a title area above a box, which gets the stars or the padlock
 * depending on isLocked. Both go into _content, beside the frame and not inside it, so that click
 * can fade them while the frame grows. When the growth ends, gotoWorld hands the world and the
 * frame on and switches the state.
 */
#include "components/WorldCarouselHolder.h"

#include "components/Layout.h"
#include "components/ProgressBar.h"
#include "dataObjects/WorldDO.h"
#include "gpuStates/arcade/Arcade_WorldState.h"
#include "gpuStates/arcade/WorldFrame.h"
#include "managers/SettingsManager.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr double kMargin = 12;
constexpr double kGap = 5;
constexpr double kTitleShareOfHeight = 0.75;
constexpr double kTitleShareOfWidth = 0.8;
constexpr double kDigitGap = 30;
/// Of the height inside the box, for the count and the padlock.
constexpr double kBoxFill = 0.8;
constexpr double kStarsBoxAlpha = 0.4;
constexpr double kStarsPadding = 6;
constexpr double kComingSoonSize = 12;
/// The words sit a little below the padlock's middle.
constexpr double kComingSoonDrop = 3;
constexpr double kZoomSeconds = 1;
constexpr double kContentFadeSeconds = 0.5;

}  // namespace

WorldCarouselHolder::WorldCarouselHolder(const Ref<WorldDO>& worldDO) {
    changeWorld(worldDO);
}

void WorldCarouselHolder::changeWorld(const Ref<WorldDO>& worldDO) {
    removeChildren(true);
    // Set before anything is built, since isLocked and the add methods read it.
    _worldDO = worldDO;
    _frame = makeWorldFrame(worldDO, !isLocked());
    _frame->setScale(kScale);
    _frame->touchable = true;
    addChild(_frame);
    _content = add<Sprite>();

    const Rectangle inner = _frame->innerRect();
    const double margin = kMargin * _sf, gap = kGap * _sf;
    const Rectangle title{margin - half(inner.width), inner.top() + gap, inner.width - 2 * margin,
                          kTitleShareOfHeight * inner.height};
    // With _sf at 1 and an inner area 200 high from 0, the title spans 5 to 155 and the box 160 to
    // 193, which leaves margin less gap, 7, beneath it.
    const Rectangle box{title.x, title.bottom() + gap, title.width, inner.bottom() - title.bottom() - margin};
    addTitle(title);
    isLocked() ? addPadlock(box) : addStars(box);
    _content->flatten();
}

bool WorldCarouselHolder::click() {
    if (isLocked()) return false;
    GameAudio::announce(GameAudio::enter);
    _frame->changeBtnText(concat("Level ", _worldDO->id));
    addChild(_frame);
    // The lettering is gone halfway through the zoom. The frame's growth and the slide below last
    // equally long, so the state changes once the frame is at full scale.
    tween(_content, kContentFadeSeconds).alpha(0);
    tween(_frame, kZoomSeconds).scale(1);
    // A tap may have nudged the card off centre.
    tween(this, kZoomSeconds).x(half(_stageWidth)).y(0).onComplete(this, [this] { gotoWorld(); });
    return true;
}

// Worlds open in the order of their ids: with unlocked at 2, worlds 1 and 2 are open and 3 is
// locked.
bool WorldCarouselHolder::isLocked() const {
    return _worldDO->id > intAttribute(SettingsManager::xml().child("worlds"), "unlocked");
}

void WorldCarouselHolder::addTitle(const Rectangle& area) {
    const auto title = _content->add<Sprite>();
    const auto word = title->add<Image>(sheetTexture("frames", "level.png"));
    const auto digit = title->add<Image>(sheetTexture("frames", concat(_worldDO->id, ".png")));
    word->smoothing = digit->smoothing = Smoothing::Trilinear;
    digit->x = word->width() + kDigitGap * _sf;
    // The digit is placed before shrinking, so the gap shrinks with the images. Passing the
    // title's own height leaves the width as the only limit.
    shrinkToFit(*title, kTitleShareOfWidth * area.width, title->height());
    title->setPosition(-half(title->width()), area.y + centred(area.height, title->height()));
}

Ref<Image> WorldCarouselHolder::addBox(const Rectangle& box) {
    const auto panel = panelImage("Holder1", box);
    _content->addChild(panel);
    return panel;
}

void WorldCarouselHolder::addStars(const Rectangle& box) {
    addBox(box)->alpha = kStarsBoxAlpha;
    const int stars = _worldDO->starCount(), maxStars = _worldDO->maxStars();
    const double padding = kStarsPadding * _sf;

    const double countHeight = kBoxFill * (box.height - 2 * kGap * _sf);
    // Drawn at about the size at which it shows, which keeps it sharp on any stage.
    const auto count = textImage(concat(stars, "/", maxStars), {.size = countHeight / _sf});
    count->scaleToHeight(countHeight);
    count->setPosition(box.right() - padding - count->width(),
                       box.y + centred(box.height, count->height()) + _sf);
    _content->addChild(count);

    // A world without levels outside TV play has a maximum of 0, which must not become the
    // divisor.
    const double fraction = maxStars > 0 ? static_cast<double>(stars) / maxStars : 0;
    // Three paddings: left of the bar, between it and the count, and right of the count. In a box
    // 200 wide, with padding 6 and a count of 50, the bar gets 132.
    const auto bar = _content->add<ProgressBar>(box.width - count->width() - 3 * padding,
                                                box.height - 2 * padding, _worldDO->color, fraction);
    bar->setPosition(box.x + padding, box.y + padding);
}

void WorldCarouselHolder::addPadlock(const Rectangle& box) {
    addBox(box);
    const Rectangle inside = box.inflated(-kGap * _sf, -kGap * _sf);
    const auto group = _content->add<Sprite>();
    const auto padlock = group->add<Image>(sheetTexture("common", "padlock.png"));
    padlock->smoothing = Smoothing::Trilinear;
    padlock->scaleToHeight(kBoxFill * inside.height);

    const auto text = textImage("Coming Soon", {.size = kComingSoonSize});
    shrinkToFit(*text, inside.width, inside.height);
    text->setPosition(padlock->width() + kMargin * _sf,
                      centred(padlock->height(), text->height()) + kComingSoonDrop * _sf);
    group->addChild(text);
    // Centred only now, when the text has given the group its full width.
    group->setPosition(-half(group->width()), inside.y);
}

void WorldCarouselHolder::gotoWorld() {
    enterWorld(_worldDO, _frame);
    StateManagerGpu::setState<Arcade_WorldState>();
}

}  // namespace vorlax
