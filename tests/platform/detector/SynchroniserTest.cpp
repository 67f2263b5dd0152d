/*
 * Drives a Synchroniser with heard positions and a stepped clock and compares the statuses it
 * queues. hear() reports a programme time at the current step, lockAt() adds a timeline and clears
 * what was said, and run() advances step by step and returns the new statuses as text. Time
 * reports are counted apart, as they would swamp the lists. Expected texts carry the segment's
 * number, its label and the programme second.
 */
#include "platform/detector/Synchroniser.h"

#include <gmock/gmock.h>

namespace mark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTimeline = R"(<xml><div>
    <p flying="1" begin="00:00:10:000" end="00:00:19:000"/>
    <p gameStart="1" begin="00:00:20:000" end="00:01:00:000"/>
    <p gameEnd="1" begin="00:01:01:000" end="00:01:30:000"/></div></xml>)";

class Sync : public testing::Test {
protected:
    void hear(double programmeTime, int contentId = 16) {
        synchroniser.hear({contentId, programmeTime, now()});
    }

    void lockAt(double programmeTime, const char* timeline = kTimeline) {
        hear(programmeTime);
        synchroniser.loadTimeline(timeline);
        // Drops contentFound and xmlLoaded. The syncFirst status is still to come, as it is said
        // on the next advance.
        queue.clear();
    }

    /// What is said now and in the next seconds, apart from the time.
    std::vector<std::string> run(int seconds = 0) {
        // Advances once at the present time, so run() with no argument still collects what is due
        // now.
        synchroniser.advanceTo(now());
        for (int i = 0; i < seconds * kStepsPerSecond; ++i) {
            ++steps;
            synchroniser.advanceTo(now());
        }
        std::vector<std::string> said;
        for (const Status& status : std::exchange(queue, {})) {
            if (status.code == Status::VIDEO_TIME) {
                ++timeReports;
            } else {
                // The payload of XML_LOADED is left out, so the expected lists hold just its code.
                const bool isShown = !status.payload.empty() && status.code != Status::XML_LOADED;
                said.push_back(std::string(status.code) + (isShown ? " " + status.payload : ""));
            }
        }
        return said;
    }

    double now() const { return 1.0 * steps / kStepsPerSecond; }

    // Sixty-fourths are exact in binary, so no rounding error builds up over the steps.
    static constexpr int kStepsPerSecond = 64;
    StatusQueue queue;
    Synchroniser synchroniser{queue};
    int steps = 0;
    int timeReports = 0;
};

TEST_F(Sync, WaitsForTheTimelineThenJoinsTheSegmentInProgress) {
    hear(12);
    EXPECT_THAT(run(1), ElementsAre("contentFound 16"));
    // A broken document is refused and reports nothing, so the synchroniser goes on waiting for a
    // timeline.
    EXPECT_FALSE(synchroniser.loadTimeline("<xml><p"));
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_EQ(timeReports, 0);

    EXPECT_TRUE(synchroniser.loadTimeline(kTimeline));
    EXPECT_THAT(run(8), ElementsAre("xmlLoaded", "syncFirst", "eventStart 0#-#flying#-##-#13",
                                    "eventEnd 0#-#flying#-##-#19", "eventStart 1#-#gameStart#-##-#20"));
    // Ten reports a second for 8 seconds, and one at the start. The clock runs from 13 to 21,
    // because a second passed between hearing 12 and loading the timeline.
    EXPECT_EQ(timeReports, 81);
}

TEST_F(Sync, KeepsTheClockGoingWhileSyncIsLost) {
    lockAt(25);
    EXPECT_THAT(run(9), ElementsAre("syncFirst", "eventStart 1#-#gameStart#-##-#25"));
    EXPECT_THAT(run(1), ElementsAre("syncLost"));
    // Nothing is heard after 25, yet the clock runs on: 60 is reached 35 seconds later and ends
    // the segment. The loss is announced again during the last ten seconds.
    EXPECT_THAT(run(19), IsEmpty());
    EXPECT_THAT(run(10),
                ElementsAre("syncLost", "eventEnd 1#-#gameStart#-##-#60", "eventStart 2#-#gameEnd#-##-#61"));
    // The clock stands at 25 + 39 = 64, so the correction is tiny, but after a loss it is still
    // announced as a resync.
    hear(64.02);
    EXPECT_THAT(run(9), ElementsAre("resync 64.02"));
}

TEST_F(Sync, ASkipStartsOnlyTheSegmentItLandsInAndASmallCorrectionRepeatsNothing) {
    lockAt(12);
    run();
    hear(70);
    EXPECT_THAT(run(), ElementsAre("resync 70", "eventStart 2#-#gameEnd#-##-#70"));
    // 19.5 lies in the gap between the first segment, which ends at 19, and the second, which
    // begins at 20, so no segment starts.
    hear(19.5);
    EXPECT_THAT(run(), ElementsAre("resync 19.5"));
    hear(19.6);
    run(1);
    // The clock has reached 20.6 and goes back by 0.1. The segment begun at 20 must not be
    // announced again.
    hear(20.5);
    EXPECT_THAT(run(1), IsEmpty());
}

TEST_F(Sync, AResetKeepsTheTimelineAndAnotherProgrammeDropsIt) {
    lockAt(12);
    synchroniser.advanceTo(now());
    synchroniser.reset();
    EXPECT_THAT(run(30), IsEmpty());
    // No contentFound is expected and no timeline is loaded again, since reset() kept both.
    // Content 17 then drops the timeline, and its 30 seconds bring no segment.
    hear(42);
    EXPECT_THAT(run(), ElementsAre("syncFirst", "eventStart 1#-#gameStart#-##-#42"));
    hear(42, 17);
    EXPECT_THAT(run(30), ElementsAre("contentFound 17"));
}

TEST_F(Sync, FollowsIrregularSegmentsInTheOrderOfTheirTimes) {
    // The backwards segment ends at its own begin, 2. The untimed one says nothing but still takes
    // number 1, so late and early are 2 and 3.
    lockAt(0, R"(<xml><p backwards="1" begin="00:00:02" end="00:00:01"/><p untimed="1" begin="soon"/>
                      <p late="1" begin="00:00:05" end="00:00:06"/><p early="1" begin="00:00:04" end="00:00:07"/></xml>)");
    EXPECT_THAT(run(8),
                ElementsAre("syncFirst", "eventStart 0#-#backwards#-##-#2", "eventEnd 0#-#backwards#-##-#2",
                            "eventStart 3#-#early#-##-#4", "eventStart 2#-#late#-##-#5",
                            "eventEnd 2#-#late#-##-#6", "eventEnd 3#-#early#-##-#7"));
}

}  // namespace
}  // namespace mark
