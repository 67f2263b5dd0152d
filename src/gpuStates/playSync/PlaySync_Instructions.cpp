/*
 * Lays out a title, the game's clip and its text in three strips of the panel, one above the
 * other. The work is done in the callback of borrowSheet, which first has the screen load the
 * level's game and then calls layOut.
 */
#include "gpuStates/playSync/PlaySync_Instructions.h"

#include "components/InstructionClip.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "managers/SyncGameManager.h"

namespace vorlax {
namespace {

/// The title and the text each take this much of the panel's height.
constexpr double kTextShare = 0.2;
constexpr double kPictureSideShare = 0.125;
constexpr double kTitleSize = 16;
constexpr double kTextSize = 12;

}  // namespace

PlaySync_Instructions::PlaySync_Instructions(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    _bottomBar.changeState(StatusDial::GAME_TIMER);
    addHolder();
    borrowSheet("instructions", [this] {
        // This must come before layOut: it gives the screen a gameDO if there is none, and layOut
        // reads through that pointer unchecked.
        _context.loadNextGame();
        layOut();
    });
}

void PlaySync_Instructions::layOut() {
    const Rectangle area = innerArea();
    const double textHeight = area.height * kTextShare;
    const int level = _context.level();

    addText({area.x, area.y, area.width, textHeight},
            level == SyncGameManager::kFinalLevel ? "The Final Level" : "How to play", kTitleSize);
    if (const Ref<MovieClip> clip = instructionClip(*_context.gameDO)) {
        // The negative amounts shrink the area, so that the clip keeps clear of the title above
        // and the text below.
        const Rectangle box = area.inflated(-area.width * kPictureSideShare, -textHeight);
        clip->scaleToFit(box.width, box.height);
        centreIn(*clip, box);
        _content->addChild(clip);
    }
    addText({area.x, area.bottom() - textHeight, area.width, textHeight}, _context.gameDO->instructions(),
            kTextSize);
    _bottomBar.changeInfoText(concat("Level ", level));
}

}  // namespace vorlax
