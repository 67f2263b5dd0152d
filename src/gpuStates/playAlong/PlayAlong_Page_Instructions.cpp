/*
 * Shows a title, a clip and the rules of the current level's game once their sheet has loaded. The
 * constructor puts up only the panel and the status; the load callback then lays out the rest,
 * sets the loader to work on the game and gives the sheet back, in that order.
 */
#include "gpuStates/playAlong/PlayAlong_Page_Instructions.h"

#include "components/InstructionClip.h"
#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "managers/SyncGameManager.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr TextStyle kTitleStyle{.size = 16};
constexpr TextStyle kTextStyle{.size = 12, .shrinkToFit = true};
constexpr double kTitleTop = 10;
constexpr double kTitleHeight = 22;
constexpr double kTitleGap = 15;
/// Of the height below the title; the text has the rest.
constexpr double kPictureShare = 0.6;

}  // namespace

PlayAlong_Page_Instructions::PlayAlong_Page_Instructions(PlayAlong_Main& main, double width, double height)
    : PlayAlong_BasePage(main, width, height) {
    addHolder();
    showStatus(StatusDial::GAME_TIMER, concat("Level ", _level));
    _sheetUse.endWith(*this);
    // The game is captured now, so a change of currentGame during the load does not alter the
    // page. It must be set by this point, since the callback dereferences it unchecked.
    SheetLease::load("instructions", &_sheetUse, [this, gameDO = SyncGameManager::currentGame] {
        layOut(*gameDO);
        _main.gameLoader->loadNextGame();
        _sheetUse.endDependents();
    });
}

void PlayAlong_Page_Instructions::layOut(const GameDO& gameDO) {
    const Rectangle title{0, kTitleTop * _sf, _area.width, kTitleHeight * _sf};
    addChild(textField(concat("Instructions for Level ", _level), kTitleStyle, title));

    // With a scale of 1 and an area 300 high, the title ends at 32 and the pictures start at 47.
    // They get 151.8 of the remaining 253, and the text 101.2.
    const double top = title.bottom() + kTitleGap * _sf;
    const Rectangle pictures{0, top, _area.width, (_area.height - top) * kPictureShare};
    // Without a clip its space stays blank and the text keeps its place.
    if (const Ref<MovieClip> clip = instructionClip(gameDO)) {
        clip->scaleToFit(pictures.width, pictures.height);
        centreIn(*clip, pictures);
        addChild(clip);
    }
    const Rectangle text{0, pictures.bottom(), _area.width, _area.height - pictures.bottom()};
    addChild(textField(gameDO.instructions(), kTextStyle, text));
}

}  // namespace vorlax
