/*
 * Builds a framed banner with the level's name out of sight above the stage, and then drops it
 * into the space over the bottom bar. The constructor sets the starting place, and animIn tweens
 * the same frame to its resting place.
 */
#include "gpuStates/playSync/PlaySync_LevelName.h"

#include "components/Frame.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "kestrix/Kestrix.h"
#include "managers/GameManager.h"
#include "managers/SyncGameManager.h"

namespace vorlax {
namespace {

constexpr std::string_view kLevelViews[] = {
    Kestrix::LEVEL_INTRO1, Kestrix::LEVEL_INTRO2, Kestrix::LEVEL_INTRO3, Kestrix::LEVEL_INTRO4,
    Kestrix::LEVEL_INTRO5, Kestrix::LEVEL_INTRO6, Kestrix::LEVEL_INTRO7};
constexpr double kWidthShare = 0.8;
constexpr double kGap = 8;
constexpr double kNameSize = 50;
constexpr double kDropSeconds = 1;

}  // namespace

PlaySync_LevelName::PlaySync_LevelName(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    _bottomBar.changeState(StatusDial::GAME_TIMER);
    const auto frame =
        add<Frame>(GameManager::getWorld(context.gameDO->worldID()), _stageWidth * kWidthShare,
                   _bottomBar.y - topLimit() - 2 * kGap * _sf, Frame::Options{.showBlackBG = true});
    // With the pivot in the middle, a y of -pivotY puts the lower edge on the top of the stage: a
    // frame 200 high starts at -100 and covers -200 to 0.
    frame->pivotX = half(frame->width());
    frame->pivotY = half(frame->height());
    frame->setPosition(half(_stageWidth), -frame->pivotY);
    _frame = frame;

    const int level = context.level();
    const auto levelName =
        addText(frame->innerRect(),
                level == SyncGameManager::kFinalLevel ? "The Final Level" : concat("Level ", level),
                kNameSize, kGold);
    levelName->setPosition(centred(frame->width(), levelName->width()),
                           centred(frame->height(), levelName->height()));
    frame->addChild(levelName);
    // Levels count from 1 and the views from 0, so level 1 takes entry 0. A level without an
    // entry, such as 0, is not tracked.
    if (level >= 1 && level <= std::ssize(kLevelViews)) Kestrix::track(kLevelViews[level - 1]);
}

void PlaySync_LevelName::animIn() {
    tween(_frame, kDropSeconds).y(_bottomBar.y - half(_frame->height()) - kGap * _sf);
}

}  // namespace vorlax
