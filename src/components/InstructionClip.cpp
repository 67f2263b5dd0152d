/*
 * Collects the numbered instruction pictures of a game and turns them into a clip that runs on the
 * game clock. The result is null when there is nothing to show, so callers have to check it.
 */
#include "components/InstructionClip.h"

#include <stdexcept>

#include "dataObjects/GameDO.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kFramesPerSecond = 1;

std::vector<Ref<Texture>> picturesOf(const GameDO& gameDO) {
    // The air-hockey games share the pictures of the first.
    const std::string name = gameDO.initClass().starts_with("Game5") ? "Game51AirHockey" : gameDO.initClass();
    std::vector<Ref<Texture>> pictures;
    try {
        for (int number = 1; number <= gameDO.instructionFrames(); ++number)
            pictures.push_back(sheetTexture("instructions", concat(name, "_", number, ".png")));
    } catch (const std::out_of_range&) {
        // One missing picture discards those already found, so no clip plays with gaps.
        return {};
    }
    return pictures;
}

}  // namespace

Ref<MovieClip> instructionClip(const GameDO& gameDO) {
    std::vector<Ref<Texture>> pictures = picturesOf(gameDO);
    if (pictures.empty()) return nullptr;
    const auto clip = make<MovieClip>(std::move(pictures), kFramesPerSecond);
    clip->smoothing = Smoothing::Trilinear;
    // The clock drives the clip; without it the first picture would stay.
    gameClock().add(clip);
    return clip;
}

}  // namespace vorlax
