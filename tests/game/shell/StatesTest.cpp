/*
 * Checks the order in which screens are made, readied and purged, and then two unrelated helpers.
 * Small state classes append a line to the shared `story` at each step of their life, and a test
 * drives a state manager and compares what has been told since it last asked. StateManagerGpu
 * readies a screen during the switch itself, while StateManager leaves it to a later frame. A
 * manager has to be initialised with its classes before a state can be set by class. The last two
 * tests cover rounding to a multiple of an angle and the report of an uncaught error.
 */
#include <gmock/gmock.h>

#include "platform/scene/Layer.h"
#include "stavel/managers/display/StateManager.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "stavel/transitions/TransitionManager.h"
#include "stavel/utils/debug/Console.h"
#include "stavel/utils/nearestAngle.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {
namespace {

using namespace testing;

std::vector<std::string> story;

/// A state that tells its life to `story`.
template <class Base, char Letter>
class Telling : public Base {
public:
    // A base constructor runs before the body of the derived one, so a screen that adds children
    // in its constructor is told before them: "M made", then "w made".
    Telling() { tell("made"); }

protected:
    void onReady() override { tell("ready"); }
    void onPurge() override { tell("purged"); }
    static void tell(const char* what) { story.push_back(concat(Letter, " ", what)); }
};

class Widget : public Telling<StateGpu, 'w'> {};
class Menu : public Telling<StateGpu, 'M'> {
public:
    Menu() { add<Widget>(); }
};
class Help : public Telling<StateGpu, 'H'> {};
class First : public Telling<State, '1'> {};
class Second : public Telling<State, '2'> {};
namespace elsewhere {
// Shares its unqualified name with the Menu above although it is a different type, which is what
// makes the two collide at registration.
class Menu : public StateGpu {};
}  // namespace elsewhere

class States : public Test {
protected:
    // `story` is a global and outlives each fixture, so lines left by an earlier test are dropped
    // here.
    States() { story.clear(); }
    // Hands over the lines and leaves `story` empty, so an expectation covers just the steps since
    // the previous call.
    static std::vector<std::string> told() { return std::exchange(story, {}); }
    static auto throwsWith(const char* message) { return ThrowsMessage<std::logic_error>(StrEq(message)); }

    // Must stay above `stage`, which is initialised from it.
    TestRuntime test;
    Stage& stage = test.runtime().displayList().stage();
};

TEST_F(States, AScreenIsPurgedWholeBeforeTheNextIsMadeAndReadyAtOnce) {
    StateManagerGpu::init(stage, {ScreenClass::of<Menu>(), ScreenClass::of<Help>()});
    StateManagerGpu::setState<Menu>();
    EXPECT_THAT(told(), ElementsAre("M made", "w made", "M ready", "w ready"));
    StateManagerGpu::setState(ScreenClass::of<Help>());
    EXPECT_THAT(told(), ElementsAre("M purged", "w purged", "H made", "H ready"));

    // Purging takes down the current screen but keeps the registration, so Help can be set again
    // without another init.
    StateManagerGpu::purge();
    StateManagerGpu::setState<Help>();
    EXPECT_THAT(told(), ElementsAre("H purged", "H made", "H ready"));
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(States, RegistrationStopsAtADuplicateAndHappensOnlyOnce) {
    const std::vector screens = {ScreenClass::of<Menu>(), ScreenClass::of<elsewhere::Menu>(),
                                 ScreenClass::of<Help>()};
    EXPECT_THAT([&] { StateManagerGpu::init(stage, screens); },
                throwsWith("Duplicate state with the name 'Menu'"));
    // Menu was registered before the duplicate threw, and that counts as the one registration:
    // this second list is ignored, so Menu can be set and Help remains unknown.
    StateManagerGpu::init(stage, {ScreenClass::of<Help>()});
    StateManagerGpu::setState<Menu>();
    told();

    EXPECT_THAT([] { StateManagerGpu::setState<Help>(); },
                throwsWith("A state with the name 'Help' does not exist"));
    // The unknown name is refused before the current screen is touched, so Menu is not purged.
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(States, AStartUpStateGetsReadyOnTheNextFrameUnlessItHasGone) {
    StateManager::init(stage, {StateClass::of<First>(), StateClass::of<Second>()});
    StateManager::setState<First>();
    StateManager::setState<Second>();
    // First is replaced before a frame has passed, so it is purged without ever being told it is
    // ready.
    EXPECT_THAT(told(), ElementsAre("1 made", "1 purged", "2 made"));
    test.frames(3);
    EXPECT_THAT(told(), ElementsAre("2 ready"));
}

TEST_F(States, ATransitionHidesTheNewStateUnderTwoSnapshotsUntilItStops) {
    StateManager::init(stage, {StateClass::of<First>(), StateClass::of<Second>()});
    StateManager::setState<First>();
    StateManager::stateTransition(StateClass::of<Second>(), transitionClass<TransitionType>);
    State& arriving = *StateManager::currentState();
    // The three children are the arriving state at the bottom and the two snapshots covering it.
    EXPECT_EQ(stage.numChildren(), 3);
    EXPECT_EQ(stage.getChildAt(0), &arriving);
    EXPECT_TRUE(arriving.alpha == 0 && !arriving.touchable);

    TransitionManager::currentTransition->stop();
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_TRUE(arriving.alpha == 1 && arriving.touchable);
}

TEST(NearestAngle, ATieGoesToTheLowerMultiple) {
    // 45 lies halfway between 0 and 90 and gives 0; -135 lies halfway between -180 and -90 and
    // gives -180. Ties therefore go down, not towards zero.
    const std::pair<double, double> cases[] = {{44, 0},    {45, 0},   {46, 90},    {-100, -90},
                                               {370, 360}, {135, 90}, {-135, -180}};
    for (const auto& [angle, nearest] : cases) EXPECT_EQ(nearestAngle(angle, 90), nearest) << angle;
}

TEST(ConsoleDeathTest, ReportsAnUncaughtErrorToThePage) {
    // Nothing may leave a noexcept function, so the rethrown error ends in std::terminate. The
    // death test runs this in a child process, which keeps the replaced `callPage` away from other
    // tests.
    const auto crash = []() noexcept {
        Console::callPage = [](auto function, auto argument) { logError(function, ": ", argument); };
        const Console console;
        std::rethrow_exception(std::make_exception_ptr(std::runtime_error("boom")));
    };
    EXPECT_DEATH(crash(), "console.error: boom");
}

}  // namespace
}  // namespace vorlax
