/*
 * Checks playback through SoundManager by comparing mixed output, sample for sample, with a
 * recording. SetUp plays the tone once from start to end and keeps it; the tests then start, loop,
 * fade, mute or pile up sounds and compare what listen returns with slices of it. Both listen and
 * skip move playback on, so their order and lengths decide what is heard next. A second fixture
 * feeds damaged files and collects the log lines.
 */
#include "platform/sound/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/sound/Mixer.h"
#include "tests/platform/sound/Listening.h"

namespace platform::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

const std::string kFolder = VORLAX_SOURCE_DIR "/sound/mp3";
const std::string kTone = "sfx/inGame/colour_code_top_left.mp3";
const std::string kTune = "music/GameMusic1.mp3";
constexpr float kTolerance = 1e-4F;

Samples scaled(Samples samples, float gain) {
    for (float& sample : samples) sample *= gain;
    return samples;
}

class SoundManagerTest : public testing::Test {
protected:
    // Records the whole tone at its plain level, then stops it, so that the mix in a test holds
    // just what the test plays itself.
    void SetUp() override {
        SoundManager::open(kFolder);
        SoundManager::loadSound(kTone, "tone");
        SoundManager::loadSound(kTune, "tune");
        SoundManager::play("tone");
        _tone = listen(_length);
        SoundManager::stop("tone");
    }

    void TearDown() override {
        SoundManager::close();
        Log::setSink({});
    }

    static bool isPlaying(std::string_view name) { return SoundManager::getSound(name)->isPlaying(); }

    // A frame holds one sample for each of two channels, so tonePart(1000, 1000) is samples 2000
    // to 3999. The range must stay within the recording.
    Samples tonePart(int firstFrame, int frames) const {
        return {_tone.begin() + 2 * firstFrame, _tone.begin() + 2 * (firstFrame + frames)};
    }

    // In frames. It is read during construction, before SetUp needs it, and so also serves
    // BadFileTest, which skips that SetUp.
    const int _length = static_cast<int>(Mp3Stream(kFolder + "/" + kTone).length());
    Samples _tone;
};

TEST_F(SoundManagerTest, LoopsRepeatSampleForSampleAndThenEnd) {
    ASSERT_GT(peakOf(_tone), 0.3);
    SoundManager::play("tone", {.loops = 2});
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_TRUE(isPlaying("tone"));
        EXPECT_THAT(listen(_length), Pointwise(FloatNear(kTolerance), _tone));
    }
    EXPECT_EQ(peakOf(listen(100)), 0);
    EXPECT_FALSE(isPlaying("tone"));
}

TEST_F(SoundManagerTest, SkippingKeepsTheSameTimeAsMixing) {
    SoundManager::play("tone", {.startMs = 100, .loops = 1});
    // A full length from frame start wraps round to frame start of the second pass. After 500
    // frames heard there, _length - start - 500 remain, so the next skip leaves exactly one frame,
    // and skip(1) must end the sound.
    SoundManager::skip(_length);
    const int start = framesIn(0.1);
    EXPECT_THAT(listen(500), Pointwise(FloatNear(kTolerance), tonePart(start, 500)));
    SoundManager::skip(_length - start - 500 - 1);
    EXPECT_TRUE(isPlaying("tone"));
    SoundManager::skip(1);
    EXPECT_FALSE(isPlaying("tone"));
}

TEST_F(SoundManagerTest, ASecondPlayOverlapsRestartsOrIsIgnored) {
    constexpr int kFrames = 1000;
    const Samples restarted = tonePart(0, kFrames);
    const Samples continued = tonePart(kFrames, kFrames);
    Samples both(restarted.size());
    std::ranges::transform(restarted, continued, both.begin(), std::plus());

    const std::pair<PlayOptions, Samples> cases[] = {
        {{.allowOverlap = true}, both}, {{.interrupt = true}, restarted}, {{.interrupt = false}, continued}};
    for (const auto& [options, expected] : cases) {
        // Nothing is stopped between cases, so this plain play has to start the tone over,
        // whatever the case before left running; otherwise the third case would not hear frames
        // 1000 to 1999.
        SoundManager::play("tone");
        listen(kFrames);
        SoundManager::play("tone", options);
        EXPECT_THAT(listen(kFrames), Pointwise(FloatNear(kTolerance), expected));
        EXPECT_THAT(SoundManager::playingSounds(), ElementsAre("tone"));
    }
}

TEST_F(SoundManagerTest, FadesAreStraightAndOnlyAFadeToZeroStops) {
    const int frames = framesIn(0.1);
    Samples expected = tonePart(0, 2 * frames);
    // The gain climbs from 0 to 0.5 over the first half and falls back to 0 over the second; a
    // quarter of the way through it is 0.25. Both samples of a frame share one gain, hence i / 2.
    for (int i = 0; i < 4 * frames; ++i) {
        const int frame = i / 2;
        expected[i] *=
            0.5F * static_cast<float>(std::min(frame, 2 * frames - frame)) / static_cast<float>(frames);
    }

    // Starting at volume 0 must not count as having faded out, or the tone would be gone before
    // the first fade.
    SoundManager::play("tone", {.volume = 0});
    SoundManager::fadeTo("tone", 0.5, 100);
    Samples heard = listen(frames);
    SoundManager::fadeTo("tone", 0, 100);
    EXPECT_TRUE(isPlaying("tone"));
    std::ranges::copy(listen(frames), std::back_inserter(heard));

    EXPECT_THAT(heard, Pointwise(FloatNear(kTolerance), expected));
    EXPECT_FALSE(isPlaying("tone"));
}

TEST_F(SoundManagerTest, MutedSoundsPlayOnInSilence) {
    constexpr int kStep = 500;
    SoundManager::setMasterVolume(0.5);
    SoundManager::setMute(true);
    SoundManager::playFx("tone");
    EXPECT_EQ(peakOf(listen(kStep)), 0);
    EXPECT_TRUE(isPlaying("tone"));

    SoundManager::setMute(false);
    // Playback has moved on under the mute. This covers frames 500 to 999 unchecked; the next
    // listen starts at frame 1000 and must be at half volume.
    listen(kStep);
    EXPECT_THAT(listen(kStep), Pointwise(FloatNear(kTolerance), scaled(tonePart(2 * kStep, kStep), 0.5)));
}

TEST_F(SoundManagerTest, AnOverloadIsTurnedDownNotClippedAndTheGainRecovers) {
    // The tone peaks above 0.3, so ten copies add up to more than 3 and the mix has to be turned
    // down to stay within 1.
    for (int copy = 0; copy < 10; ++copy) SoundManager::playFx("tone");
    const Samples heard = listen(_length);
    EXPECT_THAT(peakOf(heard), testing::AllOf(testing::Gt(0.9), testing::Le(1)));
    // Clipping would flatten more than half of the samples against the ceiling.
    const auto nearCeiling =
        std::ranges::count_if(heard, [](float sample) { return std::abs(sample) > 0.95; });
    EXPECT_LT(nearCeiling, std::ssize(heard) / 10);
    EXPECT_TRUE(std::ranges::equal(heard, _tone, [](float a, float b) { return a * b >= 0; }));

    listen(framesIn(1));
    SoundManager::playFx("tone");
    EXPECT_THAT(listen(_length), Pointwise(FloatNear(kTolerance), _tone));
}

TEST_F(SoundManagerTest, AFloodOfEffectsNeverPushesTheMusicOut) {
    SoundManager::loadSound(kTone, "oldest");
    SoundManager::play("tune", {.loops = INT_MAX});
    SoundManager::playFx("oldest");
    // With the tune and "oldest" this asks for two voices more than kMaxVoices. The tune began
    // first of all and still has to stay, while "oldest" has to go.
    for (std::size_t copy = 0; copy < Mixer::kMaxVoices; ++copy) SoundManager::playFx("tone");
    EXPECT_THAT(SoundManager::playingSounds(), ElementsAre("tune", "tone"));
}

class BadFileTest : public SoundManagerTest {
protected:
    // Does not call the base SetUp, whose sounds are not in this folder and whose recording is not
    // needed.
    void SetUp() override {
        std::filesystem::create_directories(_folder);
        SoundManager::open(_folder);
        Log::setSink([this](Log::Level, std::string_view line) { _errors.emplace_back(line); });
    }

    void TearDown() override {
        // Closes the manager and drops the sink, which captures this, before the folder is
        // deleted.
        SoundManagerTest::TearDown();
        std::filesystem::remove_all(_folder);
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(_folder / name, std::ios::binary) << bytes;
    }

    static std::string goodBytes() {
        std::ifstream file(kFolder + "/" + kTone, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::filesystem::path _folder = concat(testing::TempDir(), "vorlax-sound-", getpid());
    std::vector<std::string> _errors;
};

TEST_F(BadFileTest, AnUnreadableFileIsReportedOnceByNameAndPlaysNothing) {
    write("empty.mp3", "");
    write("text.mp3", std::string(5000, 'x'));
    write("header.mp3", goodBytes().substr(0, 100));
    for (const std::string name : {"missing.mp3", "empty.mp3", "text.mp3", "header.mp3"}) {
        _errors.clear();
        SoundManager::loadSound(name, name);
        SoundManager::play(name, {.loops = INT_MAX});
        SoundManager::playFx(name);
        EXPECT_THAT(_errors, ElementsAre(HasSubstr(name)));
        EXPECT_THAT(SoundManager::playingSounds(), IsEmpty());
    }
}

TEST_F(BadFileTest, DamageInsideALoopNeitherHangsTheMixerNorLeavesFullScale) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 40; ++trial) {
        std::string bytes = goodBytes();
        // Keeps from 400 bytes up to one less than the whole, so each trial is cut short. Trial 0
        // has no other damage, while trial 39 gets 195 overwrites.
        bytes.resize(400 + random() % (bytes.size() - 400));
        for (int hit = 0; hit < trial * 5; ++hit)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        const std::string name = concat(trial, ".mp3");
        write(name, bytes);

        SoundManager::loadSound(name, name);
        SoundManager::play(name, {.loops = INT_MAX});
        // Twice the intact length makes even a nearly whole clip reach its loop point.
        EXPECT_TRUE(
            std::ranges::all_of(listen(2 * _length), [](float sample) { return std::abs(sample) <= 1; }));
        SoundManager::stop(name);
    }
}

}  // namespace
}  // namespace platform::test
