/*
 * Fills a pull-up panel with one row for each listed setting, once the base class has made the
 * panel's content.
 */
#include "gpuStates/Settings.h"

#include <algorithm>

#include "G.h"
#include "components/SettingBtn.h"
#include "managers/AppSettingsManager.h"
#include "stavel/managers/display/SymbolAssetsManager.h"

namespace vorlax {
namespace {

constexpr std::string_view kShownSettings[] = {AppSettingsManager::kMute, "vibrate"};
constexpr double kTopGap = 20;
constexpr double kRowGap = 10;
constexpr double kMaxRowHeight = 75;

}  // namespace

Settings::Settings(ButtonBar& btnBar)
    : DragBarGpu(SymbolAssetsManager::getMC("ui", "DragBar"), btnBar, "Settings", /*offScreen=*/true,
                 /*defaultOpen=*/true) {}

void Settings::onReady() {
    DragBarGpu::onReady();
    double rowY = kTopGap * _sf;
    // Each row takes the left half: at a width of 640 and a margin of 20, 320 - 30 = 290.
    const double rowWidth = half(content->width()) - 1.5 * G::hMargin;
    // Sized for two rows, so a longer list needs another divisor. At scale 1, a panel 160 high
    // gives 70 - 10 = 60.
    const double rowHeight = std::min(kMaxRowHeight * _sf, half(content->height() - rowY) - kRowGap * _sf);
    for (const std::string_view id : kShownSettings) {
        SettingDO* setting = AppSettingsManager::getByID(id);
        // An unknown setting leaves no gap.
        if (!setting) continue;
        content->add<SettingBtn>(*setting, rowWidth, rowHeight)->setPosition(G::hMargin, rowY);
        rowY += rowHeight + kRowGap * _sf;
    }
}

}  // namespace vorlax
