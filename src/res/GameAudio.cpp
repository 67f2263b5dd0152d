/*
 * Turns a Sound into a file path and hands that path to SoundManager, which does the playing. The
 * path doubles as the manager's id for the sound, so the play methods build it with getAudioURL,
 * have loadSound register it, and then address the sound by the same text. An empty sound gives an
 * empty path, loadSound answers null, and the play methods stop there. The class keeps no playing
 * state of its own; what it holds is the catalogue of names.
 */
#include "res/GameAudio.h"

#include <limits>

#include "G.h"
#include "platform/core/Log.h"
#include "platform/sound/SoundManager.h"

namespace vorlax {
namespace {

// Lower than the 1 that playUnlessPlaying uses when no volume is given.
constexpr double kAnnouncerVolume = 0.4;
// In milliseconds. When one tune is faded out and another started at the same moment, the old one
// ends after 1500 while the new one still has 1500 of its 3000 to rise.
constexpr double kMusicFadeInMs = 3000;
constexpr double kMusicFadeOutMs = 1500;
// A loop count, not a flag: with a 32-bit int it is 2147483647, so even a one-second tune would
// last some 68 years.
constexpr int kForever = std::numeric_limits<int>::max();

}  // namespace

// Built on the first call and kept for the rest of the run. byName finds only what is listed here:
// a constant added to the class without its NAMED line can be played directly but not looked up.
const GameAudio::Catalogue& GameAudio::catalogue() {
// Spells the constant's identifier as the key, so NAMED(Warp1) pairs "Warp1" with the sound whose
// file is "sfx/warp". The key views a string literal, which outlives the map.
#define NAMED(sound) Catalogue::value_type(#sound, sound)
    static const Catalogue sounds = {
        NAMED(MainMusic),
        NAMED(DevedovMusic),
        NAMED(SyncMusic),
        NAMED(ResultMusic1),
        NAMED(ResultMusic2),
        NAMED(GameMusic1),
        NAMED(GameMusic2),
        NAMED(GameMusic3),
        NAMED(GameMusic4),
        NAMED(GameMusic5),
        NAMED(GameMusic6),
        NAMED(GameMusic7),
        NAMED(WinSting),
        NAMED(LoseSting),
        NAMED(Warp1),
        NAMED(select_power_up),
        NAMED(ten_sec_power_up),
        NAMED(correct),
        NAMED(wrong),
        NAMED(fall_down_hole),
        NAMED(game_2a_cards_scramble),
        NAMED(game_4_tap_number),
        NAMED(hit_bug),
        NAMED(impact),
        NAMED(right_path),
        NAMED(wall_beep),
        NAMED(wrong_bug),
        NAMED(balls_juggle),
        NAMED(bat_hit),
        NAMED(Game_3A_Cog_In_Slot),
        NAMED(reveal_ticket_bugs),
        NAMED(select),
        NAMED(launch_tick_push),
        NAMED(laser),
        NAMED(colour_code_top_left),
        NAMED(colour_code_top_right),
        NAMED(colour_code_bottom_left),
        NAMED(colour_code_bottom_right),
        NAMED(welcome_message),
        NAMED(the_bad_guy_horror),
        NAMED(the_bad_guy_whats_your_name),
        NAMED(the_bad_guy),
        NAMED(welcome_earth_nugget),
        NAMED(welcome_earth_twerps),
        NAMED(welcome_earth_twizzler),
        NAMED(welcome),
        NAMED(im_vorlax_im_amazing),
        NAMED(welcome_message2),
        NAMED(sixty_seconds_to_loose),
        NAMED(game_face),
        NAMED(aim_of_the_game),
        NAMED(beter_than_last_time),
        NAMED(what_it_takes),
        NAMED(are_you_scared_1),
        NAMED(are_you_scared_2),
        NAMED(buckle_up_no_cheating),
        NAMED(buckle_up),
        NAMED(hope_you_are_prepared),
        NAMED(rocket_launcher),
        NAMED(lets_do_this),
        NAMED(beginers_luck),
        NAMED(congrats_on_winning_1),
        NAMED(congrats_on_winning_2),
        NAMED(congrats_on_winning_3),
        NAMED(crush_you_on_the_next_level),
        NAMED(end_message_2),
        NAMED(let_them_win),
        NAMED(let_you_win_1),
        NAMED(let_you_win_2),
        NAMED(let_you_win_3),
        NAMED(let_you_win_4),
        NAMED(did_you_just_loose),
        NAMED(oh_no_you_lost),
        NAMED(your_a_looser),
        NAMED(come_back_next_time),
        NAMED(CV_Game11Catapult),
        NAMED(CV_Game12SquareThrow),
        NAMED(CV_Game13RotatingRocker),
        NAMED(CV_Game14PushDown),
        NAMED(CV_Game21Path),
        NAMED(CV_Game22Memory),
        NAMED(CV_Game31CogOfDoom),
        NAMED(CV_Game33MathBalls),
        NAMED(CV_Game34TickOrTrick),
        NAMED(CV_Game41CrackTheCode),
        NAMED(CV_Game43Pairs),
        NAMED(CV_Game44Lights),
        NAMED(CV_Game51AirHockey),
        NAMED(CV_Game52AirHockey),
        NAMED(CV_Game53AirHockey),
        NAMED(CV_Game54AirHockey),
        NAMED(CV_Game61CoinPush),
        NAMED(CV_Game63TickCount),
        NAMED(CV_Game64Fly),
        NAMED(about),
        NAMED(achievements),
        NAMED(close),
        NAMED(enter),
        NAMED(home),
        NAMED(back),
        NAMED(play),
        NAMED(levels_of_vorlax),
        NAMED(play_with_show),
        NAMED(level_1),
        NAMED(level_2),
        NAMED(level_3),
        NAMED(level_4),
        NAMED(level_5),
        NAMED(level_6),
        NAMED(level_7),
    };
#undef NAMED
    return sounds;
}

Sound GameAudio::byName(std::string_view name) {
    // The whole name must match, case included: "level_3" is found, while "Level_3" and "level_8"
    // give the empty sound.
    const auto found = catalogue().find(name);
    return found == catalogue().end() ? Sound{} : found->second;
}

std::string GameAudio::getAudioURL(Sound sound) {
    // For example, "cv/home" becomes "assets/sounds/cv/home.mp3". Without the test an empty sound
    // would become "assets/sounds/.mp3", which loadSound could not tell from a real path.
    return sound.file.empty() ? "" : concat("assets/sounds/", sound.file, ".mp3");
}

SoundInstance* GameAudio::loadSound(std::string_view path) {
    if (path.empty()) return nullptr;
    if (!SoundManager::getSound(path)) SoundManager::loadSound(path, path);
    // Looked up again, since the path may have been registered only on the line above.
    return SoundManager::getSound(path);
}

void GameAudio::playSFX(Sound sound, double volume) {
    const std::string path = getAudioURL(sound);
    // loadSound comes first because it registers the path that playFx is given; its null skips the
    // call.
    if (loadSound(path)) SoundManager::playFx(path, volume);
}

void GameAudio::playUnlessPlaying(Sound sound, double volume) {
    const std::string path = getAudioURL(sound);
    // Turning interrupt off is what protects a running copy; playSFX goes through playFx instead,
    // which lets copies overlap.
    if (loadSound(path)) SoundManager::play(path, {.volume = volume, .interrupt = false});
}

void GameAudio::announce(Sound words) {
    playUnlessPlaying(words, kAnnouncerVolume);
}

void GameAudio::playMusic(Sound music) {
    const std::string path = getAudioURL(music);
    const SoundInstance* tune = loadSound(path);
    if (!tune) return;
    // A tune caught while fading out is brought back, or the screen that wants it would fall silent.
    if (tune->isFadingOut()) SoundManager::fadeTo(path, G::musicVolume, kMusicFadeInMs);
    // Comes after the fade check: a tune that is fading out may still count as playing, and
    // returning first would leave it to die away.
    if (tune->isPlaying()) return;
    // Starts at 0 so that the fade on the next line has silence to rise from.
    SoundManager::play(path, {.volume = 0, .loops = kForever});
    SoundManager::fadeTo(path, G::musicVolume, kMusicFadeInMs);
}

// Builds the same path as playMusic, and so reaches the tune started there. A playMusic call while
// the fade still runs turns it round.
void GameAudio::fadeOutMusic(Sound music) {
    SoundManager::fadeTo(getAudioURL(music), 0, kMusicFadeOutMs);
}

}  // namespace vorlax
