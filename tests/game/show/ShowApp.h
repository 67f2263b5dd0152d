#pragma once

#include <gmock/gmock.h>

#include "gpuStates/playSync/PlaySync_Main.h"
#include "platform/core/LiveCounts.h"
#include "tests/bots/BotPlayer.h"
#include "tests/support/ScriptedDetector.h"
#include "tests/support/TestApp.h"

namespace vorlax {

/// The application on its play-with-the-show screen, beside a television that is still off.
class ShowApp : public TestApp {
public:
    /// Its first level is game 11, which never ends by itself unless it is played.
    static constexpr int kContent = 17;

    /// The smallest stage is the quickest to build pages for.
    explicit ShowApp(TestOptions options = {.width = 480, .height = 320, .dpi = 163});

    /// From the main menu, by its button.
    void enter();
    PlaySync_Main& show();

    /// Puts the programme at so many seconds into a segment, and runs until the page that follows is in
    /// place.
    void jumpTo(const std::string& segment, int level, double offset = 0);
    /// Lets the programme run to so many seconds into a segment.
    void runTo(const std::string& segment, int level, double offset = 0);
    /// Goes to a level's instructions, and stays until its game is built.
    void prepare(int level);
    /// The same, and on to the first moments of that game.
    void startGame(int level);

    /// "Listening" for `PlaySync_Listening`; the screen's name on any other screen.
    std::string where();
    bool untilPage(const std::string& name, double limitSeconds = kDefaultLimitSeconds);
    /// The games that are built, begun or not.
    int gamesOnScreen();
    bool hasIcons() { return findNamed("HOME_BTN") && findNamed("SOUND_BTN"); }
    static int resultOf(int level);

    /// Taps Home, if the screen is still there, and expects everything of the visit to be gone.
    void expectCleanWayHome();

    ScriptedDetector tv;
    BotPlayer bots{false};
    int content = kContent;

private:
    LiveCounts settledCounts();

    LiveCounts _countsAtMenu;
};

}  // namespace vorlax
