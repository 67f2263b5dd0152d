/*
 * Gives the pages their common parts: a title, a panel and its two halves, and a line to the
 * bottom bar. A page calls `addTitleBar` before `addHolder`, which starts below the title, and
 * `addHolder` before asking for a box.
 */
#include "gpuStates/playAlong/PlayAlong_BasePage.h"

#include "components/TextBar.h"
#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "managers/SyncGameManager.h"

namespace vorlax {
namespace {

constexpr double kHolderGap = 5;
constexpr double kMargin = 10;

}  // namespace

PlayAlong_BasePage::PlayAlong_BasePage(PlayAlong_Main& main, double width, double height)
    : _main(main),
      _area{0, 0, width, height},
      _level(SyncGameManager::getNoByGameDO(SyncGameManager::currentGame)) {
    // Gives the page its full size, however little is put on it.
    addChild(invisibleQuad(_area));
}

void PlayAlong_BasePage::addTitleBar(const std::string& text, double yPos) {
    _titleBar = add<TextBar>(text);
    _titleBar->y = yPos;
}

void PlayAlong_BasePage::addHolder() {
    const double top = _titleBar ? _titleBar->bounds().bottom() + kHolderGap * _sf : 0;
    const Ref<Image> panel = panelImage("Holder1", {0, top, _area.width, _area.height - top});
    // Its picture has a whole number of rows.
    panel->y = _area.height - panel->height();
    // The panel goes behind whatever the page already holds.
    addChildAt(panel, 0);
    _holder = panel->bounds();
}

void PlayAlong_BasePage::showStatus(std::string_view dialState, std::string infoText) {
    _main.bottomBar->spinner->changeState(dialState);
    _main.bottomBar->changeInfoText(std::move(infoText));
}

Rectangle PlayAlong_BasePage::leftBox() const {
    const double margin = kMargin * _sf;
    // A panel 400 wide with a margin of 10 gives boxes from 10 to 200 and from 200 to 390.
    return {margin, _holder.top() + margin, half(_holder.width) - margin, _holder.height - 2 * margin};
}

Rectangle PlayAlong_BasePage::rightBox() const {
    Rectangle box = leftBox();
    box.x = half(_holder.width);
    return box;
}

}  // namespace vorlax
