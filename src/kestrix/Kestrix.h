/*
 * Gives the game static calls for page views and user actions, together with the page names to use
 * in them. Setup comes first; after it, both kinds of call go through one hidden instance to the
 * client, which cleans the page names and labels before handing them on. Page names are plain
 * text, so a call may also pass one that is not listed.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {
// Used below by reference only, so this declaration is enough and users of the header need no
// platform include.
class Stage;
}

namespace vorlax {

/// The game's only door to analytics. Nothing here throws, and nothing happens before `setup`.
///
///     Kestrix::track(Kestrix::HOME);
///     Kestrix::trackHidden("mode-selection", "play-with-tv", {{"vorlax_level", "3"}});
class Kestrix {
public:
    using Labels = std::map<std::string, std::string>;

    // The page names are already in the form that counter name cleaning gives: lower case letters,
    // digits, dots and underscores, with ".page" at the end. They therefore go out unchanged,
    // whereas "nuvo.vorlax.My-Page" would be sent as "nuvo.vorlax.my_page.page".
    static constexpr std::string_view HOME = "nuvo.vorlax.home.page";
    static constexpr std::string_view PLAY_WITH_TV = "nuvo.vorlax.play_with_tv.page";
    static constexpr std::string_view PLAY_WITHOUT_TV = "nuvo.vorlax.play_without_tv.page";
    static constexpr std::string_view SYNCED_PREGAME = "nuvo.vorlax.synced_pregame.page";
    static constexpr std::string_view SYNCED_MIDGAME = "nuvo.vorlax.synced_midgame.page";
    static constexpr std::string_view TRAVELLING = "nuvo.vorlax.travelling.page";
    static constexpr std::string_view DOCKING = "nuvo.vorlax.docking.page";
    static constexpr std::string_view REACHED = "nuvo.vorlax.reached.page";
    static constexpr std::string_view LEVEL7_CHOICE = "nuvo.vorlax.level7_choice.page";
    static constexpr std::string_view CHECK_STEP1 = "nuvo.vorlax.check_step1.page";
    static constexpr std::string_view CHECK_STEP2 = "nuvo.vorlax.check_step2.page";
    static constexpr std::string_view CHECK_STEP3 = "nuvo.vorlax.check_step3.page";
    static constexpr std::string_view CHECK_STEP4 = "nuvo.vorlax.check_step4.page";
    static constexpr std::string_view CHECK_STEP5 = "nuvo.vorlax.check_step5.page";
    // The level number ends the constant's name but sits in the middle of the text: LEVEL_FRONT3
    // is "nuvo.vorlax.level3_front.page". Code that holds the level as a number has to pick the
    // constant itself.
    static constexpr std::string_view LEVEL_FRONT1 = "nuvo.vorlax.level1_front.page";
    static constexpr std::string_view LEVEL_FRONT2 = "nuvo.vorlax.level2_front.page";
    static constexpr std::string_view LEVEL_FRONT3 = "nuvo.vorlax.level3_front.page";
    static constexpr std::string_view LEVEL_FRONT4 = "nuvo.vorlax.level4_front.page";
    static constexpr std::string_view LEVEL_FRONT5 = "nuvo.vorlax.level5_front.page";
    static constexpr std::string_view LEVEL_FRONT6 = "nuvo.vorlax.level6_front.page";
    static constexpr std::string_view LEVEL_FRONT7 = "nuvo.vorlax.level7_front.page";
    static constexpr std::string_view LEVEL_INTRO1 = "nuvo.vorlax.level1_intro.page";
    static constexpr std::string_view LEVEL_INTRO2 = "nuvo.vorlax.level2_intro.page";
    static constexpr std::string_view LEVEL_INTRO3 = "nuvo.vorlax.level3_intro.page";
    static constexpr std::string_view LEVEL_INTRO4 = "nuvo.vorlax.level4_intro.page";
    static constexpr std::string_view LEVEL_INTRO5 = "nuvo.vorlax.level5_intro.page";
    static constexpr std::string_view LEVEL_INTRO6 = "nuvo.vorlax.level6_intro.page";
    static constexpr std::string_view LEVEL_INTRO7 = "nuvo.vorlax.level7_intro.page";
    static constexpr std::string_view GAMEPLAY = "nuvo.vorlax.gameplay.page";
    static constexpr std::string_view ACHIEVEMENTS = "nuvo.vorlax.achievements.page";
    static constexpr std::string_view ACHIEVEMENTS_LIVE = "nuvo.vorlax.achievements_live.page";
    static constexpr std::string_view ACHIEVEMENTS_BUGS = "nuvo.vorlax.achievements_bugs.page";
    static constexpr std::string_view ACHIEVEMENTS_MISSIONS = "nuvo.vorlax.achievements_missions.page";
    static constexpr std::string_view ACHIEVEMENTS_STATS = "nuvo.vorlax.achievements_stats.page";
    static constexpr std::string_view SETTINGS = "nuvo.vorlax.settings.page";
    static constexpr std::string_view HELP = "nuvo.vorlax.help.page";
    static constexpr std::string_view ABOUT = "nuvo.vorlax.about.page";
    static constexpr std::string_view COMPLETED = "nuvo.vorlax.completed.page";

    /// Builds the client, and from then on tells it when the game leaves and re-enters the foreground.
    static void setup(platform::Stage& stage);
    /// Sends a page view.
    static void track(std::string_view value, Labels eventLabels = {});
    /// Sends a user action. One made before the first page view is dropped.
    static void trackHidden(std::string_view actionType, std::string_view actionName,
                            Labels eventLabels = {});

private:
    // Defined in the source file, which keeps the client's headers out of the game's code. Being
    // nested, it may use the private name below.
    class Instance;

    // Serves as the start counter name for the client's constructor. That does not count as a page
    // view, so a user action right after setup still needs a first track, or a counter name among
    // its own labels.
    static constexpr std::string_view LAUNCH = "nuvo.vorlax.launch.page";
};

}  // namespace vorlax
