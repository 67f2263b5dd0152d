/*
 * Runs the analytics client with its real delegates against local servers and checks what arrives
 * there. Most tests start a client with some configuration, send views or actions, and read back
 * two streams: label sets sent as beacons, and JSON events. Others compare the text of thrown
 * errors, because debug mode reports mistakes that the client otherwise swallows. Replacement
 * factories and a movable clock set up the failures and the timing that the default parts would
 * not produce.
 */
#include "kestrix/delegate/BaseDelegate.h"
#include "kestrix/factory/DefaultDelegateFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "tests/game/analytics/ClientFixture.h"

namespace vorlax::kestrix {
namespace {

using namespace testing;
using AnalyticsClient = ClientFixture;

TEST_F(AnalyticsClient, AnInvalidConfigurationIsInertOrInDebugModeSaysWhy) {
    const std::pair<Config, const char*> cases[] = {
        {{{"enabled", "TRUE"}}, "Kestrix enabled flag must be 'true' or 'false'. Not valid: 'TRUE'"},
        {{{"cache_mode", "ALL"}}, "Invalid configuration for KestrixConfigKeys.KESTRIX_CACHE_MODE: 'ALL'"},
        {{{"comscore.url", " "}, {"comscore.enabled", "false"}},
         "Invalid configuration for KestrixConfigKeys.CS_URL: ' '"},
        {{{"comscore.site", ""}}, "Invalid configuration for KestrixConfigKeys.CS_SITE: ''"},
        {{{"viska.url", ""}, {"viska.enable", "false"}}, "Invalid configuration for viska.url: ''"},
        {{{"device_id", " "}}, "Invalid configuration for device_id: ' '"},
    };
    // `each` is a copy, so debug mode can be added to it. The same configuration is started twice:
    // without debug mode the client is made, has no cache mode and survives a view, and with it
    // the constructor throws the message.
    for (std::pair each : cases) {
        start(each.first);
        view();
        EXPECT_EQ(client->getCacheMode(), std::nullopt);
        each.first["debug"] = " 2x";
        EXPECT_EQ(errorOf([&] { start(each.first); }), each.second);
    }
    // Builds the client directly, because `start` would add a device_id. None of these calls has
    // one, yet just the last complains of it, so the name, type and context are checked first.
    const auto debugError = [](auto... arguments) {
        return errorOf([&] { KestrixClient(arguments..., {{"debug", "1"}}); });
    };
    const auto web = ApplicationType::WEB;
    EXPECT_EQ(debugError("my app", web, "s", &stage()), "Invalid application name: 'my app'");
    EXPECT_EQ(debugError("", web, "s", &stage()), "Application name cannot be null or empty. Not valid: ''");
    EXPECT_EQ(debugError("app", std::nullopt, "s", &stage()), "Application type cannot be null: 'null'");
    EXPECT_EQ(debugError("app", web, "s", nullptr), "Application context cannot be null 'null'");
    EXPECT_EQ(debugError("app", web, "s", &stage()), "Invalid configuration for device_id: 'null'");

    // Switched off is not the same as invalid: the client reports the offline cache mode, where an
    // invalid configuration gives none, and neither service hears from it.
    start({{"enabled", "false"}});
    view();
    EXPECT_EQ(client->getCacheMode(), KestrixCacheMode::OFFLINE);
    EXPECT_EQ(services.beacons().size() + services.events().size(), 0U);
}

TEST_F(AnalyticsClient, DebugModeReportsTheCallersMistakes) {
// A macro, since `call` is pasted after `client->` and has to run inside the lambda that catches
// its error.
#define EXPECT_ERROR(call, message) EXPECT_EQ(errorOf([&] { client->call; }), message)
    start({{"debug", "1"}});
    // A new client counts as backgrounded, so this is refused even though nothing was called
    // before.
    EXPECT_ERROR(appBackgrounded(), "Application has already been backgrounded.");
    client->appForegrounded();
    EXPECT_ERROR(appForegrounded(), "Application has already been foregrounded.");
    EXPECT_ERROR(userActionEvent("t", "n", labels()),
                 "userActionEvent not avalable before a call to viewEvent (to set counter name).");
    EXPECT_ERROR(setMedia(episode()), "ViewEvent() must be called before setting Media.");
    EXPECT_ERROR(viewEvent(" ", labels()), "Counter name cannot be null / empty: ' '");
    EXPECT_ERROR(addLabel("A", "b"), "Invalid characters in label name: 'A'");
    EXPECT_ERROR(addLabel("a", "B"), "Invalid characters in label value: 'B'");
    EXPECT_ERROR(setPlayerVolume(101), "Player volume must be between 0 and 100. Not valid: '101'");
    // The steps above need a missing view, and the ones below need a present one. This call must
    // stay between them.
    view("Any Name");
    client->setMedia(episode());
    // A refused length does not use up the single chance to set one: 90 is still accepted
    // afterwards, and only 91 is turned away.
    EXPECT_ERROR(setMediaLength(0), "Length must be gretaer than zero for on-demand media. Not valid: '0'");
    client->setMediaLength(90);
    EXPECT_ERROR(setMediaLength(91), "Length can only be set once for a single piece of media");

    Media live = liveClip();
    live.setLength(1.5);
    EXPECT_ERROR(setMedia(live), "Media length must be 0 for live content: '1.5'");
    // The refused live clip has also displaced the episode set earlier, so playing now fails for
    // want of media.
    EXPECT_ERROR(avPlayEvent(0, labels()), "setMedia() must be called prior to this method");
    // A blank content ID is reported as 'null', not as the blank that was passed.
    EXPECT_ERROR(setMedia({" ", {}, "v", {}, {}, {}, {}}), "Content ID cannot be null / empty: 'null'");
    EXPECT_ERROR(
        setMedia({"c", {}, "v", {}, MediaAvType::AUDIO, ConsumptionMode::LIVE, MediaRetrievalType::DOWNLOAD}),
        "Media retrieval type must be set to STREAM for live content. Currently: 'long'");
#undef EXPECT_ERROR
}

// The name given with the second action holds for that call alone, as the third is dropped again.
// The page name is rewritten, "Home Page" to "home_page.page", while the action's name arrives as
// it was written.
TEST_F(AnalyticsClient, AUserActionBeforeTheFirstViewHasToNameItsPage) {
    start();
    client->userActionEvent("t", "dropped", labels());
    client->userActionEvent("t", "Kept As Is", labels({{"name", "Home Page"}}));
    client->userActionEvent("t", "dropped", labels());
    app.frames();
    EXPECT_THAT(services.beacons(),
                ElementsAre(IsSupersetOf(Labels{{"name", "home_page.page"}, {"action_name", "Kept As Is"}})));
    EXPECT_EQ(services.events().at(0)["data"].dump(), R"({"uan":"Kept As Is","uat":"t"})");
}

TEST_F(AnalyticsClient, PersistentLabelsReachBothServicesAndADelegatesOwnStayWithIt) {
    start();
    client->addLabels({{"a", "1"}, {"b", "1"}, {"c", "1"}});
    client->removeLabels({{"a", ""}});
    // The label was added in lower case, so removal does not depend on case.
    client->removeLabel("C");
    client->setContentLanguage("cy");
    // A label given with the call wins over a persistent one of the same name: `b` goes out as 2.
    view("home", {{"b", "2"}});
    const Labels common = {
        {"a", "1"}, {"b", "2"}, {"kestrix_event", "view"}, {"qel_st_or", "landscape"}, {"qel_st_sr", "0"}};
    // The events are compared exactly, which also proves that the language stays out of them. The
    // beacon may hold more labels than the common ones, and the language must be among them.
    EXPECT_EQ(services.events().at(0)["l"].get<Labels>(), common);
    EXPECT_THAT(services.beacons().at(0), AllOf(IsSupersetOf(common), Contains(Pair("language", "cy")),
                                                Not(Contains(testing::Key("c")))));
}

TEST_F(AnalyticsClient, ADelegateThatFailsEndsTheCallQuietly) {
    struct Failing : BaseDelegate {
        void viewEvent(const std::string&, Labels&) override { throw std::runtime_error("broken"); }
    };
    struct Factory : DefaultDelegateFactory {
        Delegates getDelegates(const std::string& name, ApplicationType type, const std::string& counter,
                               Context& context, const Config& config) override {
            Delegates delegates = DefaultDelegateFactory::getDelegates(name, type, counter, context, config);
            // The failing delegate goes in second place. The delegate before it still sends its
            // beacon, the one after it is not reached, and the exception does not get out to the
            // caller.
            delegates.emplace(delegates.begin() + 1, "failing", std::make_unique<Failing>());
            return delegates;
        }
    };
    start({}, std::make_unique<Factory>());
    view();
    EXPECT_EQ(services.beacons().size(), 1U);
    EXPECT_THAT(services.events(), IsEmpty());
}

TEST_F(AnalyticsClient, TagsOfAnotherVersionCostOnlyTheirOwnDelegate) {
    struct OldTag : measurement::StreamingTag {
        std::string_view version() const override { return "3.0"; }
    };
    struct Factory : DefaultDelegateFactory {
        std::unique_ptr<measurement::StreamingTag> makeStreamingTag() const override {
            return std::make_unique<OldTag>();
        }
    };
    // In debug mode the constructor throws, naming the version found and the version expected.
    EXPECT_THAT(errorOf([&] {
                    start({{"debug", "1"}}, std::make_unique<Factory>());
                }),
                AllOf(HasSubstr("3.0"), HasSubstr("4.1311.19")));
    // "2x" leaves debug mode off here, so the client starts. The delegate with the old tag sends
    // nothing, and the other still delivers its event.
    start({{"debug", "2x"}}, std::make_unique<Factory>());
    view();
    EXPECT_THAT(services.beacons(), IsEmpty());
    EXPECT_EQ(services.events().size(), 1U);
}

TEST_F(AnalyticsClient, TheBroadcastersOwnHostIsToldNoSiteOrCustomer) {
    // The variable has to last for the whole test, so that it holds both when the client is built
    // and when the view is sent.
    const ScopedEnv ownHost("VORLAX_STATS_HOST", services.measurement.host());
    start({{"comscore.site", ""}});
    view();
    EXPECT_THAT(services.beacons().at(0), Each(testing::Key(Not(AnyOf("ns_site", "tag_customer")))));
}

TEST_F(AnalyticsClient, ASessionEndsAfterMoreThanThirtyQuietMinutes) {
    // With the beacons switched off, the events alone carry the session. The blanks around the
    // address and its trailing question mark must be gone from the request, as the target below
    // shows.
    start({{"comscore.enabled", "false"}, {"viska.url", " " + services.ingest.url("/in? ")}});
    const double startMs = app.options.epochMs;
    // The gaps decide the session. From 1,000 to 1,801,000 is exactly 30 minutes, so the second
    // view keeps the session that began at the start. From there to 3,601,001 is one millisecond
    // more, so the third view opens a session named after its own time.
    for (const double afterMs : {1'000, 1'801'000, 3'601'001}) {
        Clock::reset(startMs + afterMs);
        view();
    }
    const auto events = services.events();
    EXPECT_EQ(events.at(1)["sid"], concat("dev-", startMs));
    EXPECT_EQ(events.at(2)["sid"], concat("dev-", startMs + 3'601'001));
    EXPECT_EQ(events.at(2)["ts"], concat(startMs + 3'601'001));
    EXPECT_EQ(services.ingest.requests()[0].target, "/in");
}

}  // namespace
}  // namespace vorlax::kestrix
