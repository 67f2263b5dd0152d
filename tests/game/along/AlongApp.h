#pragma once

#include <gmock/gmock.h>

#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "platform/core/LiveCounts.h"
#include "tests/bots/BotPlayer.h"
#include "tests/support/ScriptedDetector.h"
#include "tests/support/TestApp.h"

namespace vorlax {

/// The application on its play-along screen, beside a television that is still off.
class AlongApp : public TestApp {
public:
    /// Its first level is game 11, which never ends by itself unless it is played.
    static constexpr int kContent = 17;

    explicit AlongApp(TestOptions options = {.width = 480, .height = 320, .dpi = 163});

    /// Opens the screen directly, since no button does.
    void enter();
    PlayAlong_Main& along();
    /// "Intro" for `PlayAlong_Page_Intro`; the screen's name on any other screen.
    std::string where();

    /// Puts the programme at the start of a segment, and runs until the screen has heard of it.
    void skipTo(const std::string& segment, int level);
    /// The same, and on until the slides have ended.
    void settleAt(const std::string& segment, int level);
    void settle();
    /// Goes to a level's instructions, and stays until its game is built.
    void prepare(int level);
    /// The same, and on to the first moments of that game.
    void startGame(int level);

    /// The games that are built, begun or not.
    int gamesOnScreen() { return along().gameLoader->numChildren(); }
    bool isWarping();

    /// Taps Home, if the screen is still there, and expects everything of the visit to be gone.
    void expectCleanWayHome();

    ScriptedDetector tv;
    BotPlayer bots{false};

private:
    LiveCounts _countsAtMenu;
};

}  // namespace vorlax
