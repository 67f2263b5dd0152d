/*
 * Plays a code-breaking game by dragging discs into slots and pressing a lock, then checks how the
 * discs are judged and where they come to rest. The helpers look up discs through the code of the
 * running game, so the tests hold for whichever code was drawn. Discs move and change state over
 * time, which is why waits stand between an action and some of its checks.
 */
#include <gtest/gtest.h>

#include "pellor/orbek/game41/Game41CrackTheCode.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

class Game41 : public testing::Test {
protected:
    Game41() { trial.begin(); }

    // The code number of a slot is also the index of its disc.
    Obj41Symbol& discFor(int slot) { return *game.discs()[game.slots()[slot]->codeNum]; }

    // Finds the first disc that no slot asks for. With six symbols and three slots there is one to
    // find, and repeated calls give the same disc as long as code and disc order stay the same.
    Obj41Symbol& stranger() {
        return **std::ranges::find_if(game.discs(), [&](const auto& disc) {
            return std::ranges::none_of(game.slots(),
                                        [&](const auto& slot) { return slot->codeNum == disc->num; });
        });
    }

    void drop(Obj41Symbol& disc, Point at) {
        // On top, so that the finger finds no other.
        disc.parent()->setChildIndex(&disc, disc.parent()->numChildren() - 1);
        app.drag(disc.position(), at, 0.1);
    }
    void drop(Obj41Symbol& disc, int slot) { drop(disc, game.slots()[slot]->position()); }
    void pressLock() { app.tap(game.lock().position(), 1); }

    // The order matters: the trial uses the app, the game belongs to the trial, and all three
    // exist before the constructor begins the trial.
    TestApp app;
    GameTrial trial{app, "Game41CrackTheCode", {{"num_targets", 3}, {"num_symbols", 6}}};
    Game41CrackTheCode& game = trial.game<Game41CrackTheCode>();
};

TEST_F(Game41, TheLockJudgesFullSlotsGreenAmberAndRed) {
    drop(discFor(0), 0);
    drop(discFor(2), 1);
    // Slot 2 is still empty, so pressing the lock judges nothing.
    pressLock();
    EXPECT_EQ(discFor(0).state(), Obj41Symbol::STATE_NORMAL);
    drop(stranger(), 2);
    EXPECT_TRUE(game.lock().isLit());
    pressLock();
    EXPECT_FALSE(game.lock().isLit());
    // Right symbol in the right slot, right symbol in the wrong slot, and a symbol that is not in
    // the code.
    EXPECT_EQ(discFor(0).state(), Obj41Symbol::STATE_CORRECT);
    EXPECT_EQ(discFor(2).state(), Obj41Symbol::STATE_USED);
    EXPECT_EQ(stranger().state(), Obj41Symbol::STATE_INCORRECT);

    drop(discFor(2), 2);
    drop(discFor(1), 1);
    // Keeps the game in place after its result, because the discs are read again three seconds
    // later.
    trial.disposeOnCompletion = false;
    pressLock();
    EXPECT_TRUE(game.hasWon());
    app.wait(3);
    EXPECT_TRUE(trial.result().won);
    EXPECT_EQ(discFor(2).state(), Obj41Symbol::STATE_CORRECT) << "the amber's wearing off is cancelled";
    EXPECT_EQ(stranger().state(), Obj41Symbol::STATE_NORMAL);
}

TEST_F(Game41, ADiscFillsOnlyTheFirstSlotInReachAndCanBeTakenOutAgain) {
    const auto& slots = game.slots();
    // Halfway between two slots both are equally near, and the first one takes the disc.
    drop(stranger(), (slots[0]->position() + slots[1]->position()) / 2);
    app.wait(1);
    EXPECT_EQ(stranger().position(), slots[0]->position());
    EXPECT_EQ(slots[1]->ballRef, nullptr);
    drop(stranger(), Point{200, 320});
    EXPECT_EQ(slots[0]->ballRef, nullptr);
    EXPECT_EQ(stranger().ballStatus, Obj41PhysBall::BALL_FLOATING);
}

TEST_F(Game41, ADiscJudgedGreenUnderASecondFingerReturnsToItsSlot) {
    drop(discFor(0), 0);
    // Slots 1 and 2 get each other's symbols, so the lock judges slot 0 green without the game
    // being won.
    drop(discFor(2), 1);
    drop(discFor(1), 2);
    app.down(discFor(0).position());
    app.move({800, 400});
    // The first finger still holds the disc far from its slot while the lock is pressed.
    pressLock();
    app.move({900, 400});
    app.up({900, 400});
    app.wait(2);
    EXPECT_EQ(game.slots()[0]->ballRef, &discFor(0));
    EXPECT_EQ(discFor(0).position(), game.slots()[0]->position());
}

TEST_F(Game41, AFingerBesideAPulsingDiscTakesTheDiscDrawnUnderIt) {
    Obj41Symbol& pulsing = stranger();
    drop(discFor(0), 0);
    drop(discFor(1), 1);
    drop(pulsing, 2);
    // Another disc outside the code, so it lies in no slot and can be moved freely. The pulsing
    // disc was dropped last and is therefore drawn above it.
    Obj41Symbol& neighbour = **std::ranges::find_if(game.discs(), [&](const auto& disc) {
        return disc.get() != &pulsing && std::ranges::none_of(game.slots(), [&](const auto& slot) {
                   return slot->codeNum == disc->num;
               });
    });
    pressLock();
    app.wait(0.3);
    ASSERT_GT(pulsing.scaleX, pulsing.restingScale() + 0.1);

    // In the corner of the swollen disc's square, outside its circle, and just inside the neighbour's rim.
    const Point outward = Point{1, -1} / std::sqrt(2.0);
    const double swollen = pulsing.getBounds(nullptr).width / 2;
    // At 0.9 of the radius on both axes the finger is inside the square, but 0.9 * sqrt(2) = 1.27
    // radii from the centre and so outside the circle.
    const Point finger = pulsing.position() + Point{0.9, -0.9} * swollen;
    // Stopped first, so that it does not drift away from under the finger.
    neighbour.velocity = {};
    neighbour.setPosition(finger + outward * (0.8 * neighbour.getBounds(nullptr).width / 2));
    app.down(finger);
    EXPECT_EQ(neighbour.ballStatus, Obj41PhysBall::BALL_HELD);
    EXPECT_EQ(pulsing.ballStatus, Obj41PhysBall::BALL_FLOATING);
    app.up(finger);
}

TEST_F(Game41, ALossShowsTheCodeAlone) {
    game.stop();
    app.wait(0.7);
    // A second stop while the first is still playing out must not disturb the ending.
    game.stop();
    app.wait(3.1);
    EXPECT_FALSE(stranger().visible);
    for (const int slot : {0, 1, 2}) {
        EXPECT_TRUE(discFor(slot).visible);
        EXPECT_EQ(discFor(slot).state(), Obj41Symbol::STATE_CORRECT);
        // The discs have to be back at their resting size, with no pulse left over.
        EXPECT_EQ(discFor(slot).scaleX, discFor(slot).restingScale());
    }
}

}  // namespace
}  // namespace vorlax
