/*
 * Runs the real window host on SDL's offscreen video and disk audio drivers and checks how SDL's
 * events reach the stage. Tests queue SDL events first and then run the host's loop, which ends
 * when a condition tested on each tick queues a quit event. Listeners note what arrives, and the
 * loop's return value serves as the exit code. The placing of the stage inside a window is tested
 * separately as plain arithmetic.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/WindowHost.h"
#include "platform/scene/Image.h"
#include "platform/scene/Layer.h"
#include "tests/support/ScopedEnv.h"

namespace vorlax {
namespace {

using namespace platform;
using namespace testing;

TEST(Letterbox, FitsTheStageInTheMiddle) {
    EXPECT_EQ(letterbox({480, 320}, {960, 640}), (Rectangle{0, 0, 960, 640}));
    // The smaller ratio wins: 1080 / 320 = 3.375 against 1920 / 480 = 4, so the width is 1620 and
    // the remaining 300 is split into 150 on either side.
    EXPECT_EQ(letterbox({480, 320}, {1920, 1080}), (Rectangle{150, 0, 1620, 1080}));
    EXPECT_EQ(letterbox({480, 320}, {240, 400}), (Rectangle{0, 120, 240, 160}));
}

/// The real window's code on SDL's drivers without hardware, with a stage of 200 by 100.
class Window : public Test {
protected:
    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    // Finger positions are fractions of the window, whereas the mouse helper below takes pixels.
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        push({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
    }
    static void mouse(Uint32 type, Uint8 button, int x, int y) {
        push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    // The condition is copied into the listener, which stays registered after the call. Returns
    // what the host's loop returns: 0, or 1 once the runtime is marked as failed.
    int runUntil(std::function<bool()> isDone) {
        runtime.addEventListener(Runtime::TICK, &runtime, [this, isDone] {
            if (isDone()) push({.type = SDL_QUIT});
        });
        return host.run();
    }

    const TemporaryFolder folder;
    // These variables must be set before the host below is built, because SDL reads them when it
    // opens its drivers; the order of the members ensures that.
    const ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    const ScopedEnv audio{"SDL_AUDIODRIVER", "disk"};
    const ScopedEnv speaker{"SDL_DISKAUDIOFILE", "/dev/null"};
    const ScopedEnv microphone{"SDL_DISKAUDIOFILEIN", folder / "in.raw"};
    WindowHost host{{.device = {200, 100}}, "Test", false};
    Runtime& runtime = host.runtime();
};

TEST_F(Window, FingersAndTheLeftButtonBecomeTouchesOnTheLetterboxedStage) {
    // The stage of 200 by 100 is doubled in this window, leaving bars of 100 pixels above and
    // below. A finger at (0.25, 0.5) is at pixel (100, 200) and so at (50, 50) on the stage.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 400);
    Layer::multitouchEnabled = true;
    std::vector<std::string> heard;
    runtime.displayList().stage().addEventListener<TouchEvent>(
        TouchEvent::TOUCH, &runtime, [&](TouchEvent& event) {
            for (const Touch& touch : event.touches) {
                const char* verb = touch.phase == TouchPhase::Began ? "down" : "up";
                if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended)
                    heard.push_back(concat(touch.id, " ", verb, " ", touch.global.x, ",", touch.global.y));
            }
        });
    finger(SDL_FINGERDOWN, 1000, 0.25, 0.5);
    finger(SDL_FINGERDOWN, 2000, 0.75, 0.5);
    // This is pixel row 50, inside the upper bar, so no touch may come of it.
    finger(SDL_FINGERDOWN, 3000, 0.5, 0.125);
    finger(SDL_FINGERUP, 1000, 0.5, 0.5);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 200);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 120);

    EXPECT_EQ(runUntil([] { return Clock::frame() >= 5; }), 0);
    // SDL's finger ids 1000 and 2000 are renumbered to 0 and 1, and the left button gets 2.
    EXPECT_THAT(heard, UnorderedElementsAre("0 down 50,50", "1 down 150,50", "0 up 100,50", "2 down 10,10"));
}

TEST_F(Window, MakesAFreshContextWhenSDLReportsTheOldOneLost) {
    Texture::restoresLostContext = true;
    int drawings = 0;
    runtime.displayList().stage().add<Image>(Texture::fromRecipe([&drawings] {
        ++drawings;
        return Bitmap(4, 4, Pixel::opaque(0xFF0000));
    }));
    runtime.addEventListener(Runtime::TICK, &runtime, [] {
        // The recipe is drawn once before the loss and once after it; running on to frame 8 would
        // expose further drawings.
        if (Clock::frame() == 3) push({.type = SDL_RENDER_DEVICE_RESET});
    });

    EXPECT_EQ(runUntil([] { return Clock::frame() >= 8; }), 0);
    EXPECT_EQ(drawings, 2);
}

TEST_F(Window, ReportsKeysAndChangesOfFocus) {
    std::vector<std::string> heard;
    for (const auto type : {Runtime::ACTIVATE, Runtime::DEACTIVATE})
        runtime.addEventListener(type, &runtime, [&](Event& event) { heard.emplace_back(event.type); });
    runtime.addEventListener<KeyEvent>(KeyEvent::KEY_DOWN, &runtime, [&](KeyEvent& event) {
        heard.push_back(event.key == Key::Back ? "back" : "other");
    });
    // The first gain changes nothing because the runtime already counts as active, so just the
    // loss and the second gain are heard.
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
        push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    for (const SDL_Keycode code : {SDLK_a, SDLK_ESCAPE})
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
    runtime.markFailed();

    EXPECT_EQ(runUntil([] { return true; }), 1);
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate", "other", "back"));
}

TEST_F(Window, HearsTheDevicesMicrophone) {
    // Read as signed 16-bit samples, two such bytes make 16448, and 16448 / 32768 is about 0.502.
    writeFile(folder / "in.raw", std::string(44100, '\x40'));
    const auto device = Microphone::open();
    ASSERT_TRUE(device);
    std::vector<float> heard;
    // Also stops when reading fails, so a broken device ends the test instead of hanging it.
    runUntil([&] { return !device->read(heard) || !heard.empty(); });
    EXPECT_THAT(heard, Contains(FloatNear(0.5, 0.01)));
}

}  // namespace
}  // namespace vorlax
