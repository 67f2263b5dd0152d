/*
 * Sends raw detector messages to a MarluneWatermark and checks the events, countdown reports and
 * file operations that follow. A small timeline of two paragraphs arrives as a message too;
 * programme times are then sent one by one, so a countdown moves exactly when a test says so. The
 * static helpers for versions, system support and time texts are tested on their own, without a
 * detector.
 */
#include "marlunekit/watermark/MarluneWatermark.h"

#include <gmock/gmock.h>

#include <cmath>

#include "marlunekit/watermark/events/UnzipEvent.h"
#include "platform/core/Log.h"
#include "tests/support/ScriptedDetector.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Watermark : public testing::Test {
protected:
    // The intro runs from 0.1 to 99 seconds, and game 3 starts at 100 and ends at 160. The
    // countdown figures in the tests are distances to 100 or 160.
    void loadTimeline() {
        detector.send("xmlLoaded", R"(<xml><div><p introStart="1" begin="00:00:00:100" end="00:01:39:000"/>
                                      <p gameStart="3" begin="00:01:40:000" end="00:02:40:000"/></div></xml>)");
    }

    CountdownCallback note() {
        return [this](const CountdownReport& report) { reports.push_back(report.secondsLeft); };
    }

    /// The countdown reports that these programme times give.
    std::vector<double> reportsAt(std::initializer_list<double> times) {
        for (const double time : times) detector.send("videoTime", toString(time));
        // The list is handed over and left empty, so the next call returns the reports of its own
        // times and no earlier ones.
        return std::exchange(reports, {});
    }

    TestRuntime app;
    ScriptedDetector detector;
    Ref<MarluneWatermark> watermark = make<MarluneWatermark>();
    std::vector<double> reports;
};

TEST_F(Watermark, DecodesStatusEventsAndDropsTheBadOnes) {
    std::vector<std::string> heard;
    for (const char* type : {"eventStart", "videoTime", "resync", "mystery"}) {
        watermark->addEventListener<WatermarkEvent>(type, watermark, [&](WatermarkEvent& event) {
            heard.push_back(
                concat(event.type, " ", event.timestamp, " ", event.data.rawXml.value_or("-").substr(0, 12)));
        });
    }
    // The fields are separated by "#-#", so this payload has an empty third field and the time 3.
    // It is sent before the timeline is loaded, which is why its event has no paragraph.
    detector.send("eventStart", "0#-#intro#-##-#3");
    loadTimeline();
    // Only the first of these finds a paragraph. A negative time and plain nonsense still arrive
    // as eventStart, with the time 0.
    for (const char* payload : {"1#-#game#-#x#-#100.5", "2#-#game#-##-#-4", "nonsense"})
        detector.send("eventStart", payload);
    // Unlike eventStart, a videoTime that is negative or no number reaches no listener. A resync
    // with such text does arrive, as NaN.
    for (const char* payload : {"-1", "soon", "7.5"}) detector.send("videoTime", payload);
    detector.send("resync", "soon");
    detector.send("mystery", "1");
    watermark->stopDetection();
    detector.send("videoTime", "8");
    EXPECT_THAT(heard, ElementsAre("eventStart 3 -", "eventStart 100.5 <p gameStart", "eventStart 0 -",
                                   "eventStart 0 -", "videoTime 7.5 -", "resync NaN -"));
}

TEST_F(Watermark, CountsDownByItsRules) {
    // A countdown is refused while there is no timeline, and afterwards for a level that the
    // timeline lacks.
    EXPECT_FALSE(watermark->countDownTo("gameStart", 3, watermark, note()));
    loadTimeline();
    EXPECT_FALSE(watermark->countDownTo("gameStart", 8, watermark, note()));

    EXPECT_TRUE(watermark->countDownTo("gameStart", 3, watermark, note()));
    // What is left is rounded to the nearest second: 100 - 37.4 = 62.6 gives 63.
    EXPECT_THAT(reportsAt({37.4, 38.4, 39.4}), ElementsAre(63, 62, 61));
    // Jumping back to 20 reports 80. Time 100 reaches the goal and ends the countdown in silence,
    // so the later jump to 50 reports nothing.
    EXPECT_THAT(reportsAt({20, 100, 50}), ElementsAre(80));
    watermark->countDownTo("gameStart", 3, watermark, note());
    // The figures fit a step of one second counted from the last rounded report. After 62, the
    // 61.4 left is just 0.6 lower and stays silent, while 60.4 is 1.6 lower and gives 60; 59.4 is
    // silent again and 58.4 gives 58.
    EXPECT_THAT(reportsAt({37.6, 38.6, 39.6, 40.6, 41.6}), ElementsAre(62, 60, 58));
    watermark->removeAllCountdown();
    // Counts to the end at 160, in steps of 5 and within the last 12 seconds. At 145 there are 15
    // left, which is too early; 149 to 151 give a single 10, 155 gives 5, and 160 ends it in
    // silence.
    watermark->countDownToEnd("gameStart", 3, watermark, note(), 5, 12);
    EXPECT_THAT(reportsAt({145, 149, 150, 151, 155, 160}), ElementsAre(10, 5));
}

TEST_F(Watermark, ACountdownEndsWhenReplacedDroppedOrOrphaned) {
    loadTimeline();
    // The callback replaces the countdown that is calling it. The new one does not report at 10,
    // where it was made, but at 11, with 89 left.
    watermark->countDownTo("gameStart", 3, watermark, [this](const CountdownReport& report) {
        watermark->countDownToTag(report.element, watermark, note());
    });
    EXPECT_THAT(reportsAt({10, 11}), ElementsAre(89));

    for (const auto drop : {&MarluneWatermark::reset, &MarluneWatermark::loadXmlData,
                            &MarluneWatermark::reloadDataForNewContent}) {
        watermark->countDownTo("gameStart", 3, watermark, note());
        (*watermark.*drop)();
        EXPECT_THAT(reportsAt({20}), IsEmpty());
    }
    // The owner is a temporary whose Ref is gone when the statement ends, so the countdown has no
    // living owner by the time 20 arrives.
    watermark->countDownTo("gameStart", 3, make<Object>(), note());
    EXPECT_THAT(reportsAt({20}), IsEmpty());
}

TEST_F(Watermark, UnzipAnswersAnErrorAndCopyFolderLeavesOutSym) {
    writeFile(storagePath("from/a/b.zip"), "b");
    writeFile(storagePath("from/a/sym"), "");
    int errors = 0;
    watermark->addEventListener(UnzipEvent::ERROR, watermark, [&] { ++errors; });
    for (const char* file : {"from/a/b.zip", "from/a", "missing"})
        watermark->unzip(storagePath(file), storagePath());
    // The frames give an answer that comes late the time to be counted. A file that is no real
    // archive, a folder and a missing path together yield one error.
    app.frames();
    EXPECT_EQ(errors, 1);

    MarluneWatermark::copyFolder(storagePath("from"), storagePath("to"));
    // The subfolder is copied along with its content, except for the file called sym.
    EXPECT_THAT(listFolder(storagePath("to/a")), ElementsAre("b.zip"));
    EXPECT_EQ(MarluneWatermark::getAndroidPath("file:///mnt/sdcard/a"), "/mnt/sdcard/a");
    EXPECT_EQ(MarluneWatermark::getAndroidPath("http://a"), std::nullopt);
}

TEST_F(Watermark, TheFirstDifferenceDecidesBetweenVersions) {
    ASSERT_GE(app.runtime().config().version, "1");
    // The first number settles it: 0 is below the app's own, so the larger 99s after it do not
    // count. An equal version passes as well.
    EXPECT_TRUE(MarluneWatermark::checkAppVersion("0.99.99"));
    EXPECT_TRUE(MarluneWatermark::checkAppVersion(app.runtime().config().version));
    EXPECT_FALSE(MarluneWatermark::checkAppVersion("99.0.0"));
}

TEST(WatermarkSupport, DependsOnTheSystem) {
    // Version 10.2.1 must pass where 5.1 fails, so the parts have to be compared as numbers; as
    // text, "10" would sort before "6".
    const std::pair<const char*, bool> cases[] = {{"iPhone OS 5.1 iPad2,1", false}, {"iPhone OS 6.0", true},
                                                  {"iPhone OS 10.2.1", true},       {"Windows 8", false},
                                                  {"Mac OS 10.9", false},           {"Linux 3.4", true}};
    for (const auto& [system, isSupported] : cases) {
        const TestRuntime app({.system = system});
        EXPECT_EQ(MarluneWatermark::isSupported(), isSupported) << system;
    }
}

TEST(WatermarkTimes, ConvertBothWays) {
    // 59.9996 rounds up to 60.000, and the carry has to reach the minutes instead of leaving 60 in
    // the seconds. Read back as 60, it is 0.0004 off, within the tolerance.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00:000"}, {725.5, "00:12:05:500"}, {3600, "01:00:00:000"}, {59.9996, "00:01:00:000"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(MarluneWatermark::timeToString(seconds), text);
        EXPECT_NEAR(MarluneWatermark::convertStrTime(text), seconds, 0.0005);
    }
    // The last part is read as decimals and not as a count of milliseconds: 25 means 0.25. It may
    // be left out, but two parts alone are too few and give NaN.
    EXPECT_EQ(MarluneWatermark::convertStrTime("0:1:2:25"), 62.25);
    EXPECT_EQ(MarluneWatermark::convertStrTime("0:1:2"), 62);
    EXPECT_TRUE(std::isnan(MarluneWatermark::convertStrTime("1:2")));
}

}  // namespace
}  // namespace vorlax
