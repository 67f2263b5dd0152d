/*
 * Tests what advances with the frame loop: the pacer that turns display refreshes into steps,
 * timers, extensions polled once a frame, and a microphone fed from a recording. The pacer
 * receives its times as arguments, while the others move on as the test runtime runs frames, 60 to
 * a second. A last test checks how deployment settings are looked up.
 */
#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/Microphone.h"
#include "platform/runtime/NativeExtension.h"
#include "platform/runtime/Timer.h"
#include "platform/sound/Wav.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {
namespace {

using namespace testing;

TEST(FramePacer, RunsSixtyFramesASecondOnEveryDisplay) {
    // Ten seconds must give about 600 steps at any rate. At 10 Hz that takes some 6 steps per
    // refresh, while at 144 Hz many refreshes get none.
    for (const int hertz : {10, 30, 50, 60, 75, 144}) {
        FramePacer pacer(0);
        int steps = 0;
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh)
            steps += pacer.takeSteps(1.0 * refresh / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

TEST(FramePacer, IgnoresJitterAndForgetsAStall) {
    FramePacer pacer(0);
    RandomSource jitter(1);
    for (int frame = 0; frame < 600; ++frame)
        ASSERT_EQ(pacer.takeSteps(frame * kFrameSeconds + (jitter.next() - 0.5) * 0.006), 1) << frame;

    // The jump from about 10 to 100 seconds would owe some 5400 steps. The pacer gives its maximum
    // and drops the rest, so asking again at the same time yields 0.
    EXPECT_EQ(pacer.takeSteps(100), FramePacer::kMaxSteps);
    EXPECT_EQ(pacer.takeSteps(100), 0);
    EXPECT_EQ(pacer.takeSteps(100 + kFrameSeconds), 1);
}

TEST(Timer, CountsGameTimeAndEndsWithItsLastReference) {
    TestRuntime test;
    std::vector<std::string> heard;
    // Two rounds of 1000 ms end at frames 60 and 120, and the completion follows the last tick
    // within the same frame.
    auto timer = make<Timer>(1000, 2);
    for (const auto type : {Timer::TIMER, Timer::TIMER_COMPLETE}) {
        timer->addEventListener(type, &test.runtime(), [&](Event& event) {
            heard.push_back(std::string(event.type) + std::to_string(Clock::frame()));
        });
    }
    timer->start();
    test.wait(5);
    EXPECT_THAT(heard, ElementsAre("timer60", "timer120", "timerComplete120"));
    EXPECT_FALSE(timer->isRunning());

    timer->reset();
    timer->start();
    // The timer is running here, so a surviving one would add entries during the next 2 seconds.
    timer = nullptr;
    test.wait(2);
    EXPECT_EQ(heard.size(), 3u);
}

class CountingExtension : public NativeExtension {
public:
    explicit CountingExtension(int& polls) : _polls(polls) {}
    NativeValue call(std::string_view, const std::vector<NativeValue>&) override { return {}; }
    void poll() override { ++_polls; }

private:
    // Refers to the test's counter, which therefore has to outlive the extension.
    int& _polls;
};

TEST(NativeExtension, IsPolledWhileHeldAndForgottenWithTheRuntime) {
    TestRuntime test;
    int polls = 0;
    NativeExtension::registerExtension("counter", [&] { return make<CountingExtension>(polls); });
    auto context = NativeExtension::createContext("counter");
    test.frames(3);
    // Releasing the last reference ends the polling: of the 6 frames run, the first 3 count.
    context = nullptr;
    test.frames(3);
    EXPECT_EQ(polls, 3);

    test.restart();
    EXPECT_FALSE(NativeExtension::createContext("counter"));
}

TEST(Microphone, HearsTheRecordingFromItsFirstOpeningThenSilence) {
    const TemporaryFolder folder;
    constexpr int kRate = 48000, kPerFrame = kRate / kFramesPerSecond;
    // The left channel rises through one second, and the right is silent.
    Channels sound(2, std::vector<float>(kRate));
    for (int i = 0; i < kRate; ++i) sound[0][i] = static_cast<float>(i) / kRate;
    WavWriter writer(folder / "rise.wav", {kRate, 2}, kRate);
    writer.write(sound);
    writer.commit();

    TestRuntime test({.mic = folder / "rise.wav"});
    test.wait(5);
    // The recording starts here, not 5 seconds earlier, and runs on although the returned
    // reference is dropped at once.
    ASSERT_TRUE(Microphone::open());
    test.wait(0.5);
    const auto microphone = Microphone::open();
    std::vector<float> heard;
    test.frames(1);
    microphone->read(heard);
    ASSERT_EQ(std::ssize(heard), kPerFrame);
    // Half a second in, the left channel is at 0.5 and the right at 0, which mix to 0.25.
    EXPECT_NEAR(heard.front(), 0.25, 1e-4);

    test.wait(1);
    EXPECT_TRUE(microphone->read(heard));
    // read appends: 800 samples from the first frame plus 48000 from the next second.
    EXPECT_EQ(std::ssize(heard), kPerFrame + kRate);
    // heard starts at sample 24000 of the recording, so index 23999 is its last sample and silence
    // begins at index 24000.
    EXPECT_NEAR(heard[kRate / 2 - 1], 0.5, 1e-4);
    EXPECT_EQ(heard[kRate / 2], 0);
}

TEST(Microphone, IsReportedWhenMissing) {
    TestRuntime test;
    EXPECT_FALSE(Microphone::open());
    EXPECT_THAT(test.errors(), ElementsAre(StartsWith("No microphone")));
}

TEST(Deployment, TheEnvironmentOverridesTheBuild) {
    const std::string built = deploymentSetting("VORLAX_SWITCH_URL");
    EXPECT_THAT(built, EndsWith("/cds/NUVO/Vorlax/"));
    const ScopedEnv url("VORLAX_SWITCH_URL", "http://127.0.0.1/");
    EXPECT_EQ(deploymentSetting("VORLAX_SWITCH_URL"), "http://127.0.0.1/");
}

}  // namespace
}  // namespace vorlax
