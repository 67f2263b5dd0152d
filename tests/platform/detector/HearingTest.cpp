/*
 * Embeds a content id and a programme time in synthetic sound and checks that they can be heard
 * again. The helpers build repeatable noise, mark it and turn a fix into the programme time at the
 * listener's zero, which the Listener tests compare. Further tests cover the limits on the
 * embedded signal, a microphone that fails, and the whole path from a raw audio file through the
 * window host to the detector's status events.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <random>

#include "platform/core/Clock.h"
#include "platform/detector/Detector.h"
#include "platform/detector/DeviceEar.h"
#include "platform/detector/MicrophoneEar.h"
#include "platform/detector/signal/Listener.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/WindowHost.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ScopedEnv.h"
#include "tools/mark/Embedder.h"

namespace mark {
namespace {

using namespace platform;
using Sound = std::vector<float>;

constexpr Keys kKeys{7, 42};
constexpr int kRate = 44100;

Sound hiss(double seconds, float level) {
    // The seed comes from the duration, so two calls with the same length give the same samples
    // and the tests repeat exactly.
    std::minstd_rand random(static_cast<unsigned>(seconds * 1000));
    Sound sound(static_cast<std::size_t>(seconds * kRate));
    // The generator yields values below 2 to the power 31. Dividing by 2 to the power 30 and
    // taking away 1 spreads them between -1 and 1 before the level is applied.
    for (float& sample : sound) sample = level * (static_cast<float>(random()) / (1 << 30) - 1);
    return sound;
}

/// Hiss with most of its power in the bass, as speech and music have.
Sound programme(double seconds) {
    Sound sound = hiss(seconds, 0.02f);
    // Each sample keeps 0.98 of the one before it. The sum is bounded by 1 / (1 - 0.98) = 50 times
    // the input, so hiss of level 0.02 stays within 1.
    std::partial_sum(sound.begin(), sound.end(), sound.begin(),
                     [](float last, float next) { return 0.98f * last + next; });
    return sound;
}

Sound marked(const Sound& sound, int contentId, double start) {
    static const Code code(kKeys);
    Embedder embedder(code, contentId, start, kRate);
    Sound result = embedder.push(sound);
    // The embedder still holds the end of the sound after push(). finish() hands it over, which is
    // what makes the result as long as the input.
    std::ranges::copy(embedder.finish(), std::back_inserter(result));
    return result;
}

/// Where the programme was at the listener's time 0, by a fix.
double originOf(const std::optional<Fix>& fix) {
    // A clip that starts at 100.3 and gives a fix of 102 heard at 1.7 has its origin at 100.3.
    // With no fix the result is NaN, which fails every EXPECT_NEAR.
    return fix ? fix->programmeTime - fix->heardAt : NAN;
}

TEST(Embedding, KeepsTheLengthStaysUnderTheBudgetAndNeverClips) {
    Sound click(kRate / 2);
    click[1000] = 0.9f;
    for (const Sound& sound :
         {programme(9), hiss(0.5, 0.999f), click, hiss(0.001, 0.1f), Sound(3000), Sound()}) {
        const Sound result = marked(sound, 16, 0);
        ASSERT_EQ(result.size(), sound.size());
        double energy = 0;
        double markEnergy = 0;
        float peak = 0;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            energy += sound[i] * sound[i];
            markEnergy += (result[i] - sound[i]) * (result[i] - sound[i]);
            peak = std::max(peak, std::abs(result[i]));
        }
        // The mark must lie at least 25 dB below the sound. For silence both sides are 0, so
        // nothing at all may be added.
        EXPECT_LE(markEnergy, energy * std::pow(10, -2.5));
        EXPECT_LT(peak, 32767.f / 32768);
    }
}

TEST(Listening, FindsTheProgrammeThenASkipOfWholeBlocksThenAnotherProgramme) {
    Listener listener(kKeys, kRate);
    EXPECT_NEAR(originOf(listener.hear(marked(programme(2.5), 16, 100.3))), 100.3, 0.002);
    // The pilot still fits after this skip.
    EXPECT_NEAR(originOf(listener.hear(marked(programme(4), 16, 102.8 + 10.24))), 110.54, 0.002);
    const auto fix = listener.hear(marked(programme(4), 255, 4189));
    EXPECT_NEAR(originOf(fix), 4189 - 6.5, 0.002);
    EXPECT_EQ(fix.value_or(Fix()).contentId, 255);
}

TEST(Listening, HearsNothingWithOtherKeysAndOutlivesWildInput) {
    const Sound sound = marked(programme(2.5), 16, 5);
    EXPECT_FALSE(Listener({8, 42}, kRate).hear(sound));
    EXPECT_FALSE(Listener({7, 43}, kRate).hear(sound));

    Sound wild(kRate);
    // Infinite samples fill the last quarter of a second, with a NaN at the very end. The wild
    // second still counts as time, so the clip marked from 5 has its origin at 4.
    std::fill(wild.begin() + kRate * 3 / 4, wild.end(), INFINITY);
    wild.back() = NAN;
    Listener listener(kKeys, kRate);
    EXPECT_FALSE(listener.hear(wild));
    EXPECT_NEAR(originOf(listener.hear(sound)), 4, 0.002);
}

TEST(MicrophoneEar, ReportsALostMicrophoneOnceAndKeepsTheTime) {
    struct Unplugged : Microphone {
        int sampleRate() const override { return kRate; }
        bool read(Sound&) override { return false; }
    };
    const vorlax::CapturedLog log;
    double clock = 50;
    // The ear takes its start from the clock, so 80 is reported as 30. Both calls to listen() meet
    // a failing read, yet one error is logged.
    MicrophoneEar ear(std::make_unique<Unplugged>(), kKeys, MicrophoneEar::Work::Inline,
                      [&] { return clock; });
    ear.listen();
    clock = 80;
    EXPECT_EQ(ear.listen().now, 30);
    EXPECT_THAT(log.errors, testing::SizeIs(1));
}

TEST(Detector, GetsItsSyncThroughTheRealCapturePath) {
    const TemporaryFolder folder;
    std::string bytes;
    for (const float sample : marked(programme(3), 21, 600)) {
        const auto value = static_cast<int>(sample * 32767);
        // Samples are written as 16-bit integers, low byte first.
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    writeFile(folder / "in.raw", bytes);
    // SDL picks its drivers from the environment when it starts, so these must be set before the
    // host is built.
    const vorlax::ScopedEnv settings[] = {{"SDL_VIDEODRIVER", "offscreen"},
                                          {"SDL_AUDIODRIVER", "disk"},
                                          {"SDL_DISKAUDIOFILE", "/dev/null"},
                                          {"SDL_DISKAUDIOFILEIN", folder / "in.raw"}};
    WindowHost host({.device = {64, 64}}, "Test", false);
    Runtime& runtime = host.runtime();
    NativeExtension::registerExtension("detector", [] { return make<Detector>(openDeviceEar); });
    const auto detector = NativeExtension::createContext("detector");

    std::vector<std::string> said;
    detector->addEventListener<StatusEvent>(StatusEvent::STATUS, &runtime, [&](StatusEvent& status) {
        said.push_back(status.code + " " + status.level);
        // The document handed over by Mlw_setXmlData is loaded when the content is found, and
        // xmlLoaded brings it back.
        if (status.code == "contentFound") detector->call("Mlw_loadXmlData");
        if (status.code == "videoTime") runtime.exit();
    });
    runtime.addEventListener(Runtime::TICK, &runtime, [&] {
        // Ends the run after a minute if no videoTime arrives, so that a failure cannot hang.
        if (Clock::seconds() > 60) runtime.exit();
    });
    detector->call("Mlw_setXmlData", {"<xml/>"});
    detector->call("Mlw_startDetection", {7.0, 42.0});
    host.run();
    // Order and repeats are left open. The sound starts at 600, so the reported time begins with a
    // 6.
    EXPECT_THAT(
        said, testing::IsSupersetOf<testing::Matcher<std::string>>(
                  {"contentFound 21", "xmlLoaded <xml/>", "syncFirst ", testing::StartsWith("videoTime 6")}));
}

}  // namespace
}  // namespace mark
