/*
 * Sends measurement beacons from the shared AppTag to a loopback server and checks what arrives,
 * in which order and what stays in the cache file. notify() queues events and runs the frames that
 * send them, the server's answer depends on the event's name and on isDown, and delivered() takes
 * the list of accepted events. restart() stands for closing and reopening the app with its storage
 * intact. The last test covers the device identifier, which shares that storage.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "platform/core/Log.h"
#include "platform/measurement/AppTag.h"
#include "platform/measurement/DeviceIdentifier.h"
#include "platform/measurement/Digest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace platform::measurement {
namespace {

using namespace testing;
using vorlax::LoopbackServer;

class AppTagTest : public Test {
protected:
    AppTagTest() { setUpTag(); }

    static AppTag& tag() { return AppTag::shared(); }

    // Called again after each restart, because the tag needs the server's address and the new
    // runtime.
    void setUpTag() {
        tag().settings.pixelUrl = server.url("/p2?");
        tag().setAppContext(&app.runtime());
    }

    void restart() {
        app.restart();
        setUpTag();
    }

    void notify(std::initializer_list<const char*> events) {
        for (const char* event : events) tag().notify(event);
        app.frames();
    }

    /// The events that the server has taken since the last call.
    std::vector<std::string> delivered() {
        app.frames();
        // The server's callback appends to the same list under this lock.
        const std::lock_guard lock(_mutex);
        return std::exchange(_delivered, {});
    }

    static std::string cachePath() { return storagePath(BeaconCache::kFileName); }

private:
    LoopbackServer::Reply answer(const LoopbackServer::Request& request) {
        const std::string event = request.query.at("tag_event");
        // These two replies come before the list is touched, so delivered() does not show their
        // events.
        if (event == "malformed") return {.status = 400};
        if (event == "endless") return {.body = std::string(200'000, 'x')};
        const std::lock_guard lock(_mutex);
        if (!isDown) _delivered.push_back(event);
        return {.status = isDown ? 503 : 200, .held = event == "slow"};
    }

    // The mutex and the list are declared ahead of the server whose callback uses them, so they
    // are built before it and outlive it.
    std::mutex _mutex;
    std::vector<std::string> _delivered;

protected:
    std::atomic<bool> isDown = false;
    LoopbackServer server{[this](const auto& request) { return answer(request); }};
    vorlax::TestRuntime app;
};

TEST_F(AppTagTest, SignsABeaconWithASecretThatItNeverGivesAway) {
    const std::string secret = "0123456789abcdef0123456789abcdef";
    Log::setVerbose(true);
    tag().settings.publisherSecret = secret;
    // With the server down the beacon goes to the cache file and the failure is traced, which
    // gives the later checks something to search for the secret.
    isDown = true;
    notify({"view"});
    app.wait(2);

    const LoopbackServer::Request request = server.requests().at(0);
    const std::string query = request.target.substr(std::strlen("/p2?"));
    // The signature is the last parameter and covers the text before its ampersand: in
    // a=1&b=2&tag_signature=x the signed part is a=1&b=2.
    EXPECT_EQ(request.query.at("tag_signature"), toHex(hmacSha1(secret, query.substr(0, query.rfind('&')))));
    EXPECT_THAT((std::vector{request.target, readFile(cachePath())}), Each(Not(HasSubstr(secret))));
    EXPECT_THAT(app.traces(), AllOf(Contains(HasSubstr("503")), Each(Not(HasSubstr(secret)))));
}

TEST_F(AppTagTest, AnyLabelsMakeAValidUrl) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string awkward("a&b=c #?%+\r\n\0\xFF", 14);
    tag().setLabels({{"kept", "1"}, {"overlaid", "1"}, {"removed", "1"}});
    tag().setLabel("removed", std::nullopt);
    // The accented letter takes two bytes in UTF-8 and would straddle byte 512. It must be dropped
    // whole, which leaves 511.
    Labels labels = {{awkward, awkward}, {"overlaid", "2"}, {"long", std::string(511, 'x') + "é and more"}};
    // Fifty labels of 100,000 newlines make five million characters before escaping, and the
    // beacon must still arrive.
    for (int i = 0; i < 50; ++i) labels[concat("huge", i)] = std::string(100'000, '\n');
    tag().notify("view", labels);
    // An assertion, as the code below reads the first request.
    ASSERT_THAT(delivered(), ElementsAre("view"));

    EXPECT_THAT(
        server.requests()[0].query,
        AllOf(IsSupersetOf(Labels{
                  {awkward, awkward}, {"kept", "1"}, {"overlaid", "2"}, {"long", std::string(511, 'x')}}),
              Not(Contains(testing::Key("removed")))));
}

TEST_F(AppTagTest, KeepsTheNewestThroughARestartAndSendsThemInOrder) {
    tag().settings.maxMeasurements = 3;
    isDown = true;
    // Four events with room for three push out the oldest, "1". One request shows that the events
    // behind the failure were not tried.
    notify({"1", "2", "3", "4"});
    EXPECT_EQ(server.requests().size(), 1U) << "a failure ends the attempt";
    restart();
    isDown = false;
    notify({"5"});
    EXPECT_THAT(delivered(), ElementsAre("2", "3", "4", "5"));

    // Delivered beacons must be gone from the cache, or they would be sent again with "6".
    restart();
    notify({"6"});
    EXPECT_THAT(delivered(), ElementsAre("6"));
}

TEST_F(AppTagTest, TriesAgainByItselfAndSpreadsALongCacheOverFlushes) {
    tag().settings.maxBatchSize = 2;
    tag().settings.maxFlushesInARow = 1;
    isDown = true;
    notify({"1", "2", "3"});
    isDown = false;
    // Nothing is retried at 119 seconds. By 122 a flush has sent one batch of two, and the third
    // event has to wait for a later flush.
    app.wait(119);
    EXPECT_THAT(delivered(), IsEmpty());
    app.wait(3);
    EXPECT_THAT(delivered(), ElementsAre("1", "2"));
    app.wait(31);
    EXPECT_THAT(delivered(), ElementsAre("3"));
}

TEST_F(AppTagTest, HonoursEachTransmissionMode) {
    TagSettings& settings = tag().settings;
    // With both modes at Never even an explicit flush sends nothing, but the event is kept.
    settings.live = settings.offline = TransmissionMode::Never;
    notify({"held"});
    tag().flushCache();
    EXPECT_THAT(delivered(), IsEmpty());

    // The new event goes out alone and "held" stays cached. Once the modes are swapped,
    // flushCache() is what sends it, ahead of "later".
    settings.live = TransmissionMode::Default;
    notify({"live"});
    EXPECT_THAT(delivered(), ElementsAre("live"));

    std::swap(settings.live, settings.offline);
    notify({"later"});
    EXPECT_THAT(delivered(), IsEmpty());
    tag().flushCache();
    EXPECT_THAT(delivered(), ElementsAre("held", "later"));
}

TEST_F(AppTagTest, NoBeaconBlocksThoseBehindIt) {
    // The first is refused with status 400 and the second gets a 200,000 byte reply. Neither may
    // be kept at the head of the queue.
    notify({"malformed", "endless", "next"});
    EXPECT_THAT(delivered(), ElementsAre("next"));
}

TEST_F(AppTagTest, ASilentServerFillsTheCacheOnlyToItsBound) {
    // The option is set before the restart, so that the new runtime starts with it.
    app.options.httpPatienceSeconds = 0;
    restart();
    notify({"slow"});
    const Labels bulky = {{"a", std::string(512, ' ')}, {"b", std::string(512, ' ')}};
    // Each beacon carries 1,024 characters of labels, so 150 of them offer at least 153,600 while
    // the first request is held open.
    for (int i = 0; i < 150; ++i) tag().notify("view", bulky);
    app.wait(2);
    EXPECT_LE(server.requests().size(), 1U);
    EXPECT_NEAR(readFile(cachePath()).size(), BeaconCache::kMaxBytes, 5000);
    server.release();
}

TEST_F(AppTagTest, SkipsWhatIsDamagedOrExpiredInTheCache) {
    const double day = 24 * 3600e3;
    const double now = app.options.epochMs;
    // A cache line is a time in milliseconds, a space and a query. Here are one that is 31 days
    // old, one without a time, one with illegal characters, one 29 days old and a last one cut
    // off. The 29-day one must survive.
    writeFile(cachePath(), concat(now - 31 * day, " tag_event=old\nrubbish\n", now, " tag_event=\x01#\n",
                                  now - 29 * day, " tag_event=good\n17"));
    tag().flushCache();
    EXPECT_THAT(delivered(), ElementsAre("good"));
}

TEST_F(AppTagTest, KeepsAliveOnlyWhileInUse) {
    tag().settings.keepAlive = true;
    tag().onEnterForeground();
    app.wait(AppTag::kKeepAliveSeconds + 2);
    tag().onExitForeground();
    // The same wait in the background adds no second keep-alive.
    app.wait(AppTag::kKeepAliveSeconds + 2);
    EXPECT_THAT(delivered(), ElementsAre("foreground", "keep-alive", "background"));
    EXPECT_FALSE(pathExists(cachePath())) << "a healthy server costs no writes";
}

TEST(DeviceIdentifier, BelongsToOneInstallation) {
    std::string first;
    {
        vorlax::TestRuntime app;
        first = deviceIdentifier();
        app.restart();
        EXPECT_EQ(deviceIdentifier(), first);
    }
    const vorlax::TestRuntime another;
    // A folder in the place of the identifier's file makes it impossible to store, yet a new
    // identifier of the same length must come back.
    makeFolder(storagePath("device-id"));
    EXPECT_THAT(deviceIdentifier(), AllOf(Ne(first), SizeIs(first.size())))
        << "even when it cannot be stored";
}

}  // namespace
}  // namespace platform::measurement
