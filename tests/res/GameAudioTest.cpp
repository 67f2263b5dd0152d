/*
 * Checks the game's sound catalogue against the packaged files, and the rules for music, speech
 * and effects that GameAudio lays over SoundManager. Sounds are opened by the path that
 * getAudioURL gives, which also serves as the name to stop them by. Volumes are found by comparing
 * a short stretch of the mix with the same stretch read straight from the file, so a test has to
 * keep count of how far playback has moved.
 */
#include "res/GameAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>

#include "platform/sound/Mp3Stream.h"
#include "tests/platform/sound/Listening.h"

namespace vorlax {
namespace {

using namespace platform;
using namespace platform::test;

const std::string kApp = VORLAX_APP_DIR "/";

int lengthOf(Sound sound) {
    return static_cast<int>(Mp3Stream(kApp + GameAudio::getAudioURL(sound)).length());
}

bool isPlaying(Sound sound) {
    return GameAudio::loadSound(GameAudio::getAudioURL(sound))->isPlaying();
}

/// The peak of the next moment, against the same moment of the sound at full volume.
double volumeOf(Sound sound, double secondsIn) {
    // Two samples per frame, so 200 match the 100 frames heard. Listening also moves playback on
    // by those 100 frames.
    Samples full(200);
    Mp3Stream(kApp + GameAudio::getAudioURL(sound)).read(framesIn(secondsIn), full);
    return peakOf(listen(100)) / peakOf(full);
}

/// How sharply the left channel bends at each frame; a click is a bend far beyond its neighbours'.
Samples bendsOf(const Samples& samples) {
    Samples bends;
    // Steps by one frame and stays on the left channel. An even slope such as 1, 2, 3 gives 0, a
    // corner such as 0, 0, 1 gives 1. The first and last frames have no bend, so bends[k] belongs
    // to frame k + 1.
    for (std::size_t i = 2; i + 2 < samples.size(); i += 2) {
        bends.push_back(samples[i - 2] - 2 * samples[i] + samples[i + 2]);
    }
    return bends;
}

class GameAudioTest : public testing::Test {
protected:
    void SetUp() override { SoundManager::open(kApp); }
    void TearDown() override { SoundManager::close(); }
};

TEST_F(GameAudioTest, NamesLeadToPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"Warp1", "assets/sounds/sfx/warp.mp3"},
        {"CV_Game53AirHockey", "assets/sounds/cv/rebound.mp3"},
        {"level_7", "assets/sounds/cv/level_7.mp3"},
        {"im_vorlax_im_amazing", "assets/sounds/vorlaxis/intro/im_vorlax_im_amazing.mp3"},
        {"CV_Game70", ""},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(GameAudio::getAudioURL(GameAudio::byName(name)), path);

    GameAudio::playSFX({});
    GameAudio::announce({});
    GameAudio::playMusic({});
    EXPECT_THAT(SoundManager::playingSounds(), testing::IsEmpty());
}

TEST_F(GameAudioTest, TheCatalogueIsThePackagedFilesAndEachIsItsOwnSound) {
    std::set<std::string> listed;
    for (const auto& [name, sound] : GameAudio::catalogue())
        listed.insert(kApp + GameAudio::getAudioURL(sound));
    std::set<std::string> packaged;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kApp + "assets/sounds")) {
        if (entry.is_regular_file()) packaged.insert(entry.path());
    }
    ASSERT_EQ(listed, packaged);

    // Files with the same frame count and the same peak in their first second are taken for one
    // recording under two names.
    std::set<std::pair<std::int64_t, float>> fingerprints;
    Samples block(2 * framesIn(1));
    for (const std::string& path : listed) {
        Mp3Stream stream(path);
        std::int64_t frames = stream.read(0, block);
        const float peak = peakOf({block.data(), 2 * static_cast<std::size_t>(frames)});
        while (const std::size_t more = stream.read(frames, block)) frames += static_cast<std::int64_t>(more);

        EXPECT_EQ(frames, stream.length()) << path;
        EXPECT_GT(peak, 0.02) << path;
        EXPECT_TRUE(fingerprints.emplace(frames, peak).second) << path;
    }
}

TEST_F(GameAudioTest, EveryTuneLoopsWithoutAGapOrAClick) {
    constexpr int kAround = 2000;
    constexpr int kAtSeam = 4;
    constexpr std::size_t kGapSamples = 2 * 220;
    for (const auto& [name, sound] : GameAudio::catalogue()) {
        if (!sound.file.starts_with("music/")) continue;
        SCOPED_TRACE(name);
        GameAudio::playMusic(sound);
        // Stops 2000 frames before the end, so that listen hears 2000 on each side of the seam.
        SoundManager::skip(lengthOf(sound) - kAround);
        const Samples heard = listen(2 * kAround);
        SoundManager::stop(GameAudio::getAudioURL(sound));

        for (std::size_t i = 0; i + kGapSamples <= heard.size(); i += kGapSamples) {
            EXPECT_GT(peakOf({&heard[i], kGapSamples}), 1e-4) << "silence at sample " << i;
        }
        const Samples bends = bendsOf(heard);
        const std::span before(bends.data(), kAround - kAtSeam);
        // The seam lies between frames 1999 and 2000. These five bends belong to frames 1997 to
        // 2001 and so take it in, while those before, up to frame 1996, show how much the tune
        // bends by itself.
        const std::span seam(&bends[kAround - kAtSeam], kAtSeam + 1);
        EXPECT_LT(peakOf(seam), 1.5 * peakOf(before));
    }
}

TEST_F(GameAudioTest, MusicFadesInOnceAndStartsOverAfterFadingOut) {
    const Sound music = GameAudio::MainMusic;
    for (int visit = 0; visit < 2; ++visit) {
        GameAudio::playMusic(music);
        SoundManager::skip(framesIn(1));
        // Asking again must restart neither the music nor its fade, so the position checked below
        // is 2 seconds. On the second visit the same check shows that the music began again from
        // its start.
        GameAudio::playMusic(music);
        SoundManager::skip(framesIn(1));
        EXPECT_NEAR(volumeOf(music, 2), 0.2, 0.005);

        GameAudio::fadeOutMusic(music);
        // The fade lasts 1.5 seconds and stops the music with its last frame.
        SoundManager::skip(framesIn(1.5) - 1);
        EXPECT_TRUE(isPlaying(music));
        SoundManager::skip(1);
        EXPECT_FALSE(isPlaying(music));
    }
}

TEST_F(GameAudioTest, MusicWantedWhileFadingOutComesBack) {
    GameAudio::playMusic(GameAudio::DevedovMusic);
    SoundManager::skip(framesIn(3));
    GameAudio::fadeOutMusic(GameAudio::DevedovMusic);
    SoundManager::skip(framesIn(1));
    GameAudio::playMusic(GameAudio::DevedovMusic);
    // 3 + 1 + 4 seconds make the 8 compared below, so the music must have gone on from where it
    // was instead of starting over.
    SoundManager::skip(framesIn(4));
    EXPECT_NEAR(volumeOf(GameAudio::DevedovMusic, 8), 0.3, 0.005);
}

TEST_F(GameAudioTest, WordsAreNotRestartedButFourEffectsOverlapUnlimited) {
    GameAudio::announce(GameAudio::home);
    SoundManager::skip(framesIn(0.1));
    GameAudio::announce(GameAudio::home);
    SoundManager::skip(framesIn(0.1));
    EXPECT_NEAR(volumeOf(GameAudio::home, 0.2), 0.4, 0.005);

    for (const Sound effect : {GameAudio::correct, GameAudio::wrong}) {
        // Gives earlier sounds time to end, so that the peak measured next belongs to one effect
        // alone.
        SoundManager::skip(framesIn(2));
        GameAudio::playSFX(effect);
        const float single = peakOf(listen(lengthOf(effect)));
        for (int copy = 0; copy < 4; ++copy) GameAudio::playSFX(effect);
        EXPECT_NEAR(peakOf(listen(lengthOf(effect))), 4 * single, 1e-3);
    }
}

TEST_F(GameAudioTest, EveryVillainLineHasAVoiceAndGreetingsFitTheirPopup) {
    constexpr int kLastGreeting = 10;
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file((kApp + "xml/vorlaxis.xml").c_str()));
    for (const pugi::xml_node line : file.child("xml").child("vorlaxis")) {
        const Sound voice = GameAudio::byName(line.attribute("mp3").value());
        ASSERT_TRUE(voice.file.starts_with("vorlaxis/")) << line.attribute("mp3").value();
        // Lines up to id 10 are greetings and may last 4 seconds at the longest. pugixml reads a
        // missing id as 0, which is held to the same limit.
        if (line.attribute("id").as_int() > kLastGreeting) continue;
        EXPECT_LE(lengthOf(voice), framesIn(4)) << voice.file;
    }
}

}  // namespace
}  // namespace vorlax
