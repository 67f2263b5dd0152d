/*
 * Names the game's sounds as constants and offers static functions to play them, so no GameAudio
 * object is needed. A Sound is just a piece of a path; a caller takes a constant, or finds one by
 * its text through byName, and passes it to a play function, which makes the full path and loads
 * it at first use. Effects may overlap, announced words do not restart while they play, and music
 * loops with fades. Adding a sound takes a constant here, an entry in the catalogue and an mp3
 * file at the path the constant gives.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {
// A forward declaration is enough, as only a pointer to it appears here; code that calls the
// instance needs its full definition.
class SoundInstance;
}

namespace vorlax {

/// A sound of the catalogue. The empty one stands for no sound: playing it does nothing.
struct Sound {
    /// Below the sounds folder, without the extension.
    std::string_view file;

    // Compares the text of the path, so constants with the same path are equal: CV_Game51AirHockey
    // == CV_Game54AirHockey is true. Comparing with Sound{} tells whether a sound is the empty
    // one.
    bool operator==(const Sound&) const = default;
};

/// The catalogue of every sound, and the ways in which screens and games play them.
class GameAudio {
public:
    using Catalogue = std::map<std::string_view, Sound>;

    /// Every constant below, by its name.
    static const Catalogue& catalogue();
    /// The constant of that name, such as "level_3" or "CV_Game21Path"; the empty sound when there is none.
    static Sound byName(std::string_view name);

    /// The path within the application folder; empty for the empty sound.
    static std::string getAudioURL(Sound sound);
    /// The sound manager's instance for the path, registered at first use; none for an empty path.
    static platform::SoundInstance* loadSound(std::string_view path);

    /// Plays an effect once, on top of any copies of it that are playing.
    static void playSFX(Sound sound, double volume = 1);
    /// Plays a sound once, unless it is playing: for the villain, the stings and the warp.
    static void playUnlessPlaying(Sound sound, double volume = 1);
    /// Has the announcer say a word or a title, unless she is saying it.
    static void announce(Sound words);

    /// Loops a tune, fading in from silence. One that is playing goes on, so that screens can share it.
    static void playMusic(Sound music);
    /// Fades a tune out, which stops it.
    static void fadeOutMusic(Sound music);

    // The constants view string literals, so a Sound can be passed by value and kept for as long
    // as the program runs. The folder is part of the text; getAudioURL adds only the root and the
    // extension.
    static constexpr Sound MainMusic{"music/MainMusic"};
    static constexpr Sound DevedovMusic{"music/DevedovMusic"};
    static constexpr Sound SyncMusic{"music/SyncMusic"};
    static constexpr Sound ResultMusic1{"music/ResultMusic1"};
    static constexpr Sound ResultMusic2{"music/ResultMusic2"};
    // The regular numbering lets a name be put together for byName: "GameMusic" and 3 give
    // "GameMusic3". The numbers run from 1 to 7, and "GameMusic8" would give the empty sound and
    // so silence.
    static constexpr Sound GameMusic1{"music/GameMusic1"};
    static constexpr Sound GameMusic2{"music/GameMusic2"};
    static constexpr Sound GameMusic3{"music/GameMusic3"};
    static constexpr Sound GameMusic4{"music/GameMusic4"};
    static constexpr Sound GameMusic5{"music/GameMusic5"};
    static constexpr Sound GameMusic6{"music/GameMusic6"};
    static constexpr Sound GameMusic7{"music/GameMusic7"};

    static constexpr Sound WinSting{"sfx/WinSting"};
    static constexpr Sound LoseSting{"sfx/LoseSting"};
    // Key and file differ here: byName takes "Warp1", while the path becomes
    // "assets/sounds/sfx/warp.mp3".
    static constexpr Sound Warp1{"sfx/warp"};
    static constexpr Sound select_power_up{"sfx/select_power_up"};
    static constexpr Sound ten_sec_power_up{"sfx/ten_sec_power_up"};

    // The subfolder is written out in each path of this group, since nothing adds it later:
    // "sfx/inGame/laser" becomes "assets/sounds/sfx/inGame/laser.mp3".
    static constexpr Sound correct{"sfx/inGame/correct"};
    static constexpr Sound wrong{"sfx/inGame/wrong"};
    static constexpr Sound fall_down_hole{"sfx/inGame/fall_down_hole"};
    static constexpr Sound game_2a_cards_scramble{"sfx/inGame/game_2a_cards_scramble"};
    static constexpr Sound game_4_tap_number{"sfx/inGame/game_4_tap_number"};
    static constexpr Sound hit_bug{"sfx/inGame/hit_bug"};
    static constexpr Sound impact{"sfx/inGame/impact"};
    static constexpr Sound right_path{"sfx/inGame/right_path"};
    static constexpr Sound wall_beep{"sfx/inGame/wall_beep"};
    static constexpr Sound wrong_bug{"sfx/inGame/wrong_bug"};
    static constexpr Sound balls_juggle{"sfx/inGame/balls_juggle"};
    static constexpr Sound bat_hit{"sfx/inGame/bat_hit"};
    // The capitals belong to both the key and the file name; they count in byName, and on any file
    // system that tells case apart.
    static constexpr Sound Game_3A_Cog_In_Slot{"sfx/inGame/Game_3A_Cog_In_Slot"};
    static constexpr Sound reveal_ticket_bugs{"sfx/inGame/reveal_ticket_bugs"};
    // Inside the class, plain select means this constant, and close further down likewise; a
    // global function of that name would need the :: prefix there.
    static constexpr Sound select{"sfx/inGame/select"};
    static constexpr Sound launch_tick_push{"sfx/inGame/launch_tick_push"};
    static constexpr Sound laser{"sfx/inGame/laser"};
    // The four keys share a stem, so "colour_code_" and a corner such as "top_left" can be joined
    // for byName.
    static constexpr Sound colour_code_top_left{"sfx/inGame/colour_code_top_left"};
    static constexpr Sound colour_code_top_right{"sfx/inGame/colour_code_top_right"};
    static constexpr Sound colour_code_bottom_left{"sfx/inGame/colour_code_bottom_left"};
    static constexpr Sound colour_code_bottom_right{"sfx/inGame/colour_code_bottom_right"};

    static constexpr Sound welcome_message{"vorlaxis/intro/welcome_message"};
    static constexpr Sound the_bad_guy_horror{"vorlaxis/intro/the_bad_guy_horror"};
    static constexpr Sound the_bad_guy_whats_your_name{"vorlaxis/intro/the_bad_guy_whats_your_name"};
    static constexpr Sound the_bad_guy{"vorlaxis/intro/the_bad_guy"};
    static constexpr Sound welcome_earth_nugget{"vorlaxis/intro/welcome_earth_nugget"};
    static constexpr Sound welcome_earth_twerps{"vorlaxis/intro/welcome_earth_twerps"};
    static constexpr Sound welcome_earth_twizzler{"vorlaxis/intro/welcome_earth_twizzler"};
    // Not a prefix search: byName("welcome") gives this sound, never welcome_message or another
    // longer name.
    static constexpr Sound welcome{"vorlaxis/intro/welcome"};
    static constexpr Sound im_vorlax_im_amazing{"vorlaxis/intro/im_vorlax_im_amazing"};
    // No underscore before the digit, unlike are_you_scared_2: "welcome_message_2" would find
    // nothing.
    static constexpr Sound welcome_message2{"vorlaxis/intro/welcome_message2"};

    static constexpr Sound sixty_seconds_to_loose{"vorlaxis/gameIntro/sixty_seconds_to_loose"};
    static constexpr Sound game_face{"vorlaxis/gameIntro/game_face"};
    static constexpr Sound aim_of_the_game{"vorlaxis/gameIntro/aim_of_the_game"};
    // The spelling counts twice, as the key in the catalogue and as the file name. Renaming the
    // constant changes what byName accepts, and editing the path changes which file is loaded, so
    // each has to stay in step with whatever uses it.
    static constexpr Sound beter_than_last_time{"vorlaxis/gameIntro/beter_than_last_time"};
    static constexpr Sound what_it_takes{"vorlaxis/gameIntro/what_it_takes"};
    static constexpr Sound are_you_scared_1{"vorlaxis/gameIntro/are_you_scared_1"};
    static constexpr Sound are_you_scared_2{"vorlaxis/gameIntro/are_you_scared_2"};
    static constexpr Sound buckle_up_no_cheating{"vorlaxis/gameIntro/buckle_up_no_cheating"};
    static constexpr Sound buckle_up{"vorlaxis/gameIntro/buckle_up"};
    static constexpr Sound hope_you_are_prepared{"vorlaxis/gameIntro/hope_you_are_prepared"};
    static constexpr Sound rocket_launcher{"vorlaxis/gameIntro/rocket_launcher"};
    static constexpr Sound lets_do_this{"vorlaxis/gameIntro/lets_do_this"};

    static constexpr Sound beginers_luck{"vorlaxis/winGame/beginers_luck"};
    static constexpr Sound congrats_on_winning_1{"vorlaxis/winGame/congrats_on_winning_1"};
    static constexpr Sound congrats_on_winning_2{"vorlaxis/winGame/congrats_on_winning_2"};
    static constexpr Sound congrats_on_winning_3{"vorlaxis/winGame/congrats_on_winning_3"};
    static constexpr Sound crush_you_on_the_next_level{"vorlaxis/winGame/crush_you_on_the_next_level"};
    static constexpr Sound end_message_2{"vorlaxis/winGame/end_message_2"};
    static constexpr Sound let_them_win{"vorlaxis/winGame/let_them_win"};
    // Numbered from 1 to 4, so a random choice that starts at 0 has to add 1 before it builds the
    // name.
    static constexpr Sound let_you_win_1{"vorlaxis/winGame/let_you_win_1"};
    static constexpr Sound let_you_win_2{"vorlaxis/winGame/let_you_win_2"};
    static constexpr Sound let_you_win_3{"vorlaxis/winGame/let_you_win_3"};
    static constexpr Sound let_you_win_4{"vorlaxis/winGame/let_you_win_4"};

    // The key leaves out the folder: byName wants "oh_no_you_lost", not
    // "vorlaxis/loseGame/oh_no_you_lost".
    static constexpr Sound did_you_just_loose{"vorlaxis/loseGame/did_you_just_loose"};
    static constexpr Sound oh_no_you_lost{"vorlaxis/loseGame/oh_no_you_lost"};
    static constexpr Sound your_a_looser{"vorlaxis/loseGame/your_a_looser"};

    static constexpr Sound come_back_next_time{"vorlaxis/playalong/come_back_next_time"};

    // In this group the file cannot be worked out from the key: "CV_Game22Memory" leads to
    // "cv/flashback", and so to "assets/sounds/cv/flashback.mp3". Go through byName or the
    // constant.
    static constexpr Sound CV_Game11Catapult{"cv/ice_breaker"};
    static constexpr Sound CV_Game12SquareThrow{"cv/square_shot"};
    static constexpr Sound CV_Game13RotatingRocker{"cv/spinner"};
    static constexpr Sound CV_Game14PushDown{"cv/spot_on"};
    static constexpr Sound CV_Game21Path{"cv/path"};
    static constexpr Sound CV_Game22Memory{"cv/flashback"};
    static constexpr Sound CV_Game31CogOfDoom{"cv/cog_of_light"};
    static constexpr Sound CV_Game33MathBalls{"cv/totaliser"};
    static constexpr Sound CV_Game34TickOrTrick{"cv/crazy_cluster"};
    static constexpr Sound CV_Game41CrackTheCode{"cv/crack_the_code"};
    static constexpr Sound CV_Game43Pairs{"cv/combo_chaos"};
    static constexpr Sound CV_Game44Lights{"cv/colour_code"};
    static constexpr Sound CV_Game51AirHockey{"cv/rebound"};
    // These three copy the sound above, so four keys lead to "cv/rebound" and to one registered
    // path. A new file for CV_Game51AirHockey therefore changes all four, and announcing one while
    // another is being said does not start it again.
    static constexpr Sound CV_Game52AirHockey = CV_Game51AirHockey;
    static constexpr Sound CV_Game53AirHockey = CV_Game51AirHockey;
    static constexpr Sound CV_Game54AirHockey = CV_Game51AirHockey;
    static constexpr Sound CV_Game61CoinPush{"cv/tick_flick"};
    static constexpr Sound CV_Game63TickCount{"cv/make_it_count"};
    static constexpr Sound CV_Game64Fly{"cv/laser_dash"};

    // From here on key and file name agree again, apart from the "cv/" in front.
    static constexpr Sound about{"cv/about"};
    static constexpr Sound achievements{"cv/achievements"};
    static constexpr Sound close{"cv/close"};
    static constexpr Sound enter{"cv/enter"};
    static constexpr Sound home{"cv/home"};
    static constexpr Sound back{"cv/back"};
    static constexpr Sound play{"cv/play"};
    static constexpr Sound levels_of_vorlax{"cv/levels_of_vorlax"};
    static constexpr Sound play_with_show{"cv/play_with_show"};
    // An eighth level would need a constant here, its NAMED line in the catalogue and the file
    // "assets/sounds/cv/level_8.mp3".
    static constexpr Sound level_1{"cv/level_1"};
    static constexpr Sound level_2{"cv/level_2"};
    static constexpr Sound level_3{"cv/level_3"};
    static constexpr Sound level_4{"cv/level_4"};
    static constexpr Sound level_5{"cv/level_5"};
    static constexpr Sound level_6{"cv/level_6"};
    static constexpr Sound level_7{"cv/level_7"};
};

}  // namespace vorlax
