/*
 * Gives the arcade tests a loaded application and the helpers they share: opening a screen in a
 * world, finding a game's tile, and waiting for play or results. Helpers that return a reference
 * throw when there is nothing to refer to, while runningGame() gives null.
 */
#pragma once

#include <gmock/gmock.h>

#include "G.h"
#include "components/GameSelector.h"
#include "gpuStates/GameStarterState.h"
#include "managers/GameManager.h"
#include "platform/sound/SoundManager.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "tests/bots/BotPlayer.h"
#include "tests/support/ArcadeShortcuts.h"

namespace vorlax {

/// The application on a stage of the design size, so that design pixels are stage pixels.
class ArcadeTest : public testing::Test {
protected:
    static constexpr Point kMiddle{240, 160};
    static constexpr Point kLeftZone{30, 200};
    static constexpr Point kRightZone{450, 200};

    ArcadeTest() { app.finishLoading(); }

    template <class Screen>
    void open(int worldID = 1) {
        // The world is visited first, so that it is set by the time the screen is built.
        visitWorld(app, worldID);
        StateManagerGpu::setState<Screen>();
    }

    static Ref<GameDO> game(int id, int difficulty) {
        return GameManager::getGameByIdAndDifficulty(id, difficulty);
    }

    GameSelector& tileOf(int id, int difficulty) {
        for (GameSelector* tile : app.findAll<GameSelector>()) {
            if (tile->gameDO() == game(id, difficulty)) return *tile;
        }
        throw std::runtime_error("there is no such tile");
    }

    static int lightsOn(GameSelector& tile) {
        const auto isLit = [](const DisplayObject* node) {
            // A light counts only at its full width; one that is still growing does not.
            return node->name == "light" && node->scaleX == 1;
        };
        return static_cast<int>(std::ranges::count_if(nodesBelow(tile), isLit));
    }

    AbstractGame* runningGame() {
        auto* runner = app.find<GameStarterState>();
        return runner ? runner->game() : nullptr;
    }

    AbstractGame& untilPlaying() {
        // ASSERT macros need a void function, so this one throws to end the test.
        if (!app.until([this] { return runningGame() != nullptr; }))
            throw std::runtime_error("no game began");
        return *runningGame();
    }

    /// Waits for the results' buttons to have slid in.
    void untilButtons() {
        ASSERT_TRUE(app.untilText("Your Score", 70));
        app.wait(1.1);
    }

    static bool isPlaying(Sound sound) {
        // Compares by address of the sound, so it holds only while the sound is still playing.
        const auto playing = SoundManager::playingSounds();
        return std::ranges::find(playing, GameAudio::getAudioURL(sound)) != playing.end();
    }

    TestApp app{{.width = 480, .height = 320, .dpi = 163}};
};

}  // namespace vorlax
