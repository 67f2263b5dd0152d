/*
 * Plays media through the analytics client alone, without the game, and compares what the
 * measurement and monitoring servers received. A test starts the client, describes the player and
 * the media, then sends playback events; play() and end() also run frames so that the requests get
 * out. The order matters for the streaming sensor, which needs the player's name before the media.
 * The same event often looks different at the two services, or reaches just one of them.
 */
#include "platform/measurement/StreamingSensor.h"
#include "tests/game/analytics/ClientFixture.h"

namespace vorlax::kestrix {
namespace {

using namespace testing;

class AnalyticsPlayback : public ClientFixture {
protected:
    // The media comes last on purpose: the sensor test below shows that nothing is reported when
    // it is set before the player's name.
    void describe(const Media& media) {
        client->setPlayerName("Player");
        client->setPlayerVersion("1.2");
        client->setCounterName("watch");
        client->setMedia(media);
    }

    void play(double position = 0) {
        client->avPlayEvent(position, labels());
        app.frames();
    }

    void end() {
        client->avEndEvent(9, labels());
        app.frames();
    }

    // The codes are in order of arrival, which is the order of sending only if the events went out
    // in separate frames.
    std::vector<std::string> eventCodes() const {
        std::vector<std::string> codes;
        for (const auto& event : services.events()) codes.push_back(event["id"]);
        return codes;
    }
};

TEST_F(AnalyticsPlayback, DescribesAnEpisodeToBothServices) {
    start();
    Media media = episode();
    // The name is trimmed to "edge", and the blank one that follows does not replace it.
    media.setCDN(" edge ");
    media.setCDN(" ");
    // The monitoring service gets this number as it is, 3000000, and the measurement service a
    // thousand times as much, 3000000000.
    media.setBitrate(3'000'000);
    describe(media);
    client->setMediaLength(100'000);
    // The first length stays: both services are told 100000 and not 5.
    client->setMediaLength(5);
    // Volumes are capped at 100, which is what "ns_st_vo" reports.
    client->setPlayerVolume(150);
    client->setPlayerWindowState(WindowState::RESIZED);
    play(12.5);

    const Labels expected = {{"ns_st_mp", "Player"},      {"ns_st_vo", "100"},        {"ns_st_ws", "norm"},
                             {"ns_st_pl", "ep1"},         {"episode_id", "ep1"},      {"ns_st_ca", "100000"},
                             {"ns_st_cl", "100000"},      {"ns_st_ty", "vod"},        {"qel_st_ret", "long"},
                             {"qel_st_lod", "on-demand"}, {"ns_st_br", "3000000000"}, {"name", "watch.page"},
                             {"kestrix_event", "avPlay"}};
    EXPECT_THAT(services.beacons().at(0),
                AllOf(IsSupersetOf(expected), Not(Contains(testing::Key("service_id")))));
    EXPECT_EQ(
        services.events().at(0)["data"].dump(),
        R"({"br":"3000000","cdn":"edge","len":"100000","mt":"video","od":"true","pid":"ep1","pos":"12.5","ret":"long"})");

    client->setMedia(liveClip());
    // New media starts from nothing: the bit rate, network and episode id of the last one are
    // gone. For a live clip the position 77 is reported as 0, and so is the length.
    play(77);
    const Labels live = {{"clip_id", "c1"}, {"ns_st_ty", "live"}, {"ns_st_li", "1"}, {"service_id", "radio"}};
    EXPECT_THAT(services.beacons().at(1),
                AllOf(IsSupersetOf(live), Each(testing::Key(Not(AnyOf("ns_st_br", "episode_id"))))));
    EXPECT_EQ(services.events().at(1)["data"].dump(),
              R"({"len":"0","mt":"audio","od":"false","pid":"c1","pos":"0","ret":"short"})");
}

TEST_F(AnalyticsPlayback, EachEventHasItsFormAtEachService) {
    start();
    describe(episode());
    // Eight calls in all, with frames run only in the last, end(). The measurement service sees
    // rewind, fast forward and seek as pauses told apart by "ns_st_ui", and never hears of the
    // error. The buffer event has no "kestrix_event" label and no code at the monitoring service.
    client->avPauseEvent(1, labels());
    client->avBufferEvent(2, labels());
    client->avRewindEvent(3, 2, labels());
    client->avFastForwardEvent(4, 8, labels());
    client->avSeekEvent(5, labels());
    client->avUserActionEvent("share", "mail", 6, labels());
    client->errorEvent(std::runtime_error("no picture"), labels());
    end();

    EXPECT_THAT(services.beaconValues("tag_event"),
                ElementsAre("pause", "buffer", "pause", "pause", "pause", "custom", "end"));
    EXPECT_THAT(services.beaconValues("kestrix_event"),
                ElementsAre("avPause", "avRW", "avFF", "avSeek", "avUserAct", "avEnd"));
    EXPECT_THAT(services.beaconValues("ns_st_ui"), ElementsAre("rewind", "fastforward", "seek"));
    EXPECT_THAT(services.beaconValues("ffrw_rate"), ElementsAre("2", "8"));
    EXPECT_THAT(services.beaconValues("ns_st_ev"), ElementsAre("share"));
    EXPECT_THAT(services.beaconValues("ns_st_pe"), ElementsAre("1"));
    // Unordered, since these events leave within one frame.
    EXPECT_THAT(eventCodes(), UnorderedElementsAre("AVPS", "AVRW", "AVFF", "AVSK", "AVUA", "ERR", "AVEN"));
}

TEST_F(AnalyticsPlayback, CacheModesHoldEventsBackAndCannotChangeDuringAPlayback) {
    start({{"cache_mode", "all"}});
    describe(episode());
    play();
    end();
    // Allowed here, because the playback has ended. The view that follows is held back in the new
    // mode as well, so still nothing has been sent.
    client->setCacheMode(KestrixCacheMode::NON_AV);
    view();
    EXPECT_THAT(services.beacons(), IsEmpty());

    play();
    // Comes during a playback and has no effect: the end still goes out.
    client->setCacheMode(KestrixCacheMode::OFFLINE);
    end();
    view("after");
    // The second play lets the held play, end and view go first, in their old order. The view
    // named "after" is missing because the mode is still NON_AV.
    EXPECT_THAT(services.beaconValues("tag_event"), ElementsAre("play", "end", "view", "play", "end"));
    // Five beacons went out, but the monitoring service hears of one playback only, and of no
    // view.
    EXPECT_THAT(eventCodes(), ElementsAre("AVPL", "AVEN"));
}

TEST_F(AnalyticsPlayback, TheSensorFollowsAPlayerFromPlayToEnd) {
    // The test keeps its own pointer to this player and moves the position by hand; the sensor
    // reads it from here and not from the events.
    struct Player : PlayerDelegate {
        int getPosition() const override { return position; }
        int getDuration() const override { return 600; }
        int getWidth() const override { return 640; }
        int getHeight() const override { return 360; }
        std::string getPlayerName() const override { return "Own"; }
        std::string getPlayerVersion() const override { return "2"; }
        int position = 0;
    };
    const auto player = std::make_shared<Player>();
    // With the other measurement switched off, each beacon that arrives comes from the sensor.
    start({{"spring.enable", "true"}, {"comscore.enabled", "false"}});
    view();
    client->setMedia(episode());
    client->setPlayerDelegate(player);
    play();
    end();
    EXPECT_THAT(services.beacons(), IsEmpty()) << "the media came before the player's name";

    describe(episode());
    play();
    // A repeated play does not start a second stream: the list below has one "start" before the
    // progress.
    play();
    player->position = 30;
    // One second over the reporting interval makes exactly one progress report due. The same wait
    // after end() adds nothing, which shows that reporting has stopped.
    app.wait(measurement::TrackedStream::kReportSeconds + 1);
    end();
    app.wait(measurement::TrackedStream::kReportSeconds + 1);
    client->setMedia(liveClip());
    // A position of 4.5 is reported as "4": fractions of a second are cut off.
    client->setPlayerDelegateFromStream(std::make_shared<NetworkStream>(NetworkStream{.position = 4.5}));
    play();

    EXPECT_THAT(services.beaconValues("sensor_event"), ElementsAre("start", "progress", "stop", "start"));
    EXPECT_THAT(services.beaconValues("sensor_position"), ElementsAre("0", "30", "30", "4"));
    EXPECT_THAT(services.beaconValues("stream"), ElementsAre("od", "od", "od", "live/c1"));
    EXPECT_THAT(services.beacons().at(0),
                IsSupersetOf(Labels{
                    {"sitename", "qel"}, {"cq", "ep1"}, {"dur", "60000"}, {"sensor_screen", "640x360"}}));
}

}  // namespace
}  // namespace vorlax::kestrix
