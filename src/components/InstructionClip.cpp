#include "components/InstructionClip.h"

#include "components/Layout.h"
#include "dataObjects/GameDO.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kFramesPerSecond = 1;

std::vector<Ref<Texture>> picturesOf(const GameDO& gameDO) {
    // The air-hockey games share the pictures of the first.
    const std::string name = gameDO.initClass().starts_with("Game5") ? "Game51AirHockey" : gameDO.initClass();
    std::vector<Ref<Texture>> pictures;
    for (int number = 1; number <= std::max(gameDO.instructionFrames(), 1); ++number)
        pictures.push_back(sheetTexture("instructions", concat(name, "_", number, ".png")));
    return pictures;
}

}  // namespace

InstructionClip::InstructionClip(const GameDO& gameDO, const Rectangle& area)
    : MovieClip(picturesOf(gameDO), kFramesPerSecond) {
    smoothing = Smoothing::Trilinear;
    scaleToFit(area.width, area.height);
    centreIn(*this, area);
    gameClock().add(this);
}

}  // namespace vorlax
