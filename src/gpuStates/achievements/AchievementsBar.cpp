#include "gpuStates/achievements/AchievementsBar.h"

#include "gpuStates/achievements/Achievements_Episodes.h"
#include "platform/scene/TiledImage.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/SymbolAssetsManager.h"

namespace vorlax {
namespace {

constexpr double kGridCellSide = 9;

}  // namespace

AchievementsBar::AchievementsBar(ButtonBar& btnBar)
    : DragBarGpu(SymbolAssetsManager::getMC("buttons", "DragBar"), btnBar, "Achievements") {}

void AchievementsBar::onReady() {
    DragBarGpu::onReady();
    const Point backing{content->width(), content->height()};
    const Ref<Texture> cell = sheetTexture("common", "gridTileBG.jpg");
    content->add<TiledImage>(cell, kGridCellSide * _sf / cell->width())->setSize(backing.x, backing.y);

    // The page ends with the screen, so that its last row can be scrolled into full view.
    _pageHeight = backing.y - kPageTop;
    changeState<Achievements_Episodes>();
}

}  // namespace vorlax
