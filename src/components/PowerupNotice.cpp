/*
 * Builds a framed line of text just below the stage and slides it into view once it is ready. The
 * constructor fixes the panel's size, and the slide up and the burst are worked out from that. The
 * burst is a child of the notice, so it travels up with the panel.
 */
#include "components/PowerupNotice.h"

#include "components/Layout.h"
#include "pellor/orbek/core/GameUtils.h"
#include "res/GameParticles.h"
#include "stavel/utils/NineGridClassic.h"

namespace vorlax {
namespace {

/// The panel is this much taller than the band that it covers, and most of that stays below the screen.
constexpr double kExtraHeight = 3;
constexpr double kHiddenHeight = 2;
constexpr double kTextInsetShare = 0.05;
constexpr double kTextSize = 12;
constexpr double kSlideSeconds = 0.3;
constexpr double kBurstSpeed = 200;
constexpr double kBurstOverhang = 10;
constexpr double kBurstSeconds = 0.25;

}  // namespace

PowerupNotice::PowerupNotice(const std::string& text, double top) {
    // On a stage 480 high with `top` at 400 and scale 1, the panel is 83 high. It comes to rest at
    // 399, with its last 2 units off the screen.
    _panel = add<Image>(
        NineGridClassic::texture("Holder3", half(_stageWidth), _stageHeight - top + kExtraHeight * _sf));
    const Rectangle box = _panel->bounds().inflated(-kTextInsetShare * _panel->width(), 0);
    const auto words = textField(text, {.size = kTextSize, .shrinkToFit = true}, box);
    // A second line would run into the panel's border.
    words->format.wordWrap = false;
    addChild(words);
    setPosition(centred(_stageWidth, _panel->width()), _stageHeight);
}

void PowerupNotice::onReady() {
    StateGpu::onReady();
    tween(this, kSlideSeconds).y(_stageHeight - _panel->height() + kHiddenHeight * _sf);

    const auto burst = GameParticles::create(GameParticles::PowerupPex, GameParticles::PowerupTex);
    burst->emitterX = half(_panel->width());
    burst->emitterY = _panel->height();
    burst->emitterXVariance = half(_panel->width()) + kBurstOverhang * _sf;
    burst->speed = kBurstSpeed * _sf;
    // Index 0 puts the sparks behind the panel.
    addChildAt(burst, 0);
    gameClock().add(burst);
    burst->start(kBurstSeconds);
}

void PowerupNotice::slideOut() {
    tween(this, kSlideSeconds).y(_stageHeight);
}

}  // namespace vorlax
