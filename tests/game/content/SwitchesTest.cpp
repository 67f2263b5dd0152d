/*
 * Checks two remote flags that are fetched at start-up from killswitch.xml and notOnTV.xml, using
 * a server on the loopback interface. The fixture points the environment at that server and
 * answers with _reply, so a test sets _reply, restarts the application and reads flags(). Each
 * flag is also stored, and a fetch that fails or answers too late leaves the stored value in
 * force. For that reason the stored flags and the offered answer are made to differ wherever an
 * answer has to be ignored.
 */
#include "G.h"
#include "managers/KillswitchManager.h"
#include "managers/NotOnTVManager.h"
#include "platform/core/Clock.h"
#include "platform/runtime/Files.h"
#include "tests/game/content/ContentApp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedEnv.h"

namespace vorlax {
namespace {

using namespace testing;
using platform::Ref;

// Only has to be a text that can be found again in request targets and log lines.
constexpr const char* kKey = "0123456789abcdefghijklmn";

/// A switch host. Its answers change only while no request is under way.
class Switches : public Test {
protected:
    using Reply = LoopbackServer::Reply;

    // One body serves both requests, as each switch reads its own element from it.
    static Reply answer(const char* kill, const char* notOnTV) {
        return {concat("<any><killswitch kill='", kill, "'/><notOnTV kill='", notOnTV, "'/></any>")};
    }

    static std::pair<bool, bool> flags() {
        return {KillswitchManager::KILL_APP(), NotOnTVManager::KILL_PLAY_ALONG()};
    }

    // The order of these members matters: the server's handler reads _reply, and the address comes
    // from the server, so each has to exist before the next and outlive it.
    Reply _reply = answer("1", "1");
    LoopbackServer _server{[this](const LoopbackServer::Request&) { return _reply; }};
    ScopedEnv _url{"VORLAX_SWITCH_URL", _server.url("/cds/NUVO/Vorlax/")};
    ScopedEnv _key{"VORLAX_API_KEY", kKey};
};

TEST_F(Switches, FollowTheirFiles) {
    ContentApp app;
    // An assertion, because the lines below index both requests.
    ASSERT_EQ(_server.requests().size(), 2u);
    EXPECT_EQ(_server.requests()[0].target, concat("/cds/NUVO/Vorlax/killswitch.xml?api_key=", kKey));
    EXPECT_EQ(_server.requests()[1].target, concat("/cds/NUVO/Vorlax/notOnTV.xml?api_key=", kKey));
    EXPECT_EQ(flags(), std::pair(true, true));

    // The value is read as a number: 2 sets a flag and yes does not. The cases share one store, so
    // the last also shows that a well-formed answer without the elements clears a flag that was
    // set before.
    const std::pair<Reply, std::pair<bool, bool>> cases[] = {
        {answer("0", "2"), {false, true}}, {answer("1", "yes"), {true, false}}, {{"<any/>"}, {false, false}}};
    for (const auto& [reply, expected] : cases) {
        _reply = reply;
        app.restart();
        EXPECT_EQ(flags(), expected) << reply.body;
    }
}

TEST_F(Switches, AFailedFetchLeavesTheStoredValueAndNeverLogsTheKey) {
    ContentApp app({.beforeStart = [] { Log::setVerbose(true); }});
    const std::string cleared = answer("0", "0").body;
    // The last two carry a valid body that would clear both flags, so only the status 503 and the
    // length of more than 64 KiB can be the reason for refusing them.
    const Reply failures[] = {{"\x01\xff garbage"},    {""},
                              {"Sign in <br/> first"}, {"<any><killswitch kill='0'/>"},
                              {cleared, 503},          {cleared + std::string(64 * 1024, ' ')}};
    for (const Reply& failure : failures) {
        _reply = failure;
        app.restart();
        EXPECT_EQ(flags(), std::pair(true, true)) << failure.body.substr(0, 40);
    }
    EXPECT_THAT(app.errors(), IsEmpty());
    // Each() also holds for an empty list, so the traces have to be shown not to be empty.
    EXPECT_THAT(app.traces(), AllOf(Not(IsEmpty()), Each(Not(HasSubstr(kKey)))));
}

TEST_F(Switches, AreReadOverHttpsOnlyFromAHostWhoseCertificateHolds) {
    const TestAuthority authority;
    const TemporaryFolder folder;
    const std::string trusted = folder / "authority.pem";
    writeFile(trusted, authority.certificate());
    const auto handler = [this](const LoopbackServer::Request&) { return _reply; };

    const ScopedEnv authorities("VORLAX_CA_FILE", trusted);
    LoopbackServer verified(handler, authority.issue());
    // Replaces the fixture's plain HTTP address for the rest of this test. It has to be set before
    // the application starts, as the switches are fetched during loading.
    const ScopedEnv url("VORLAX_SWITCH_URL", verified.url("/cds/NUVO/Vorlax/"));
    ContentApp app({.beforeStart = [] { Log::setVerbose(true); }});
    EXPECT_EQ(verified.requests().size(), 2u);
    EXPECT_EQ(flags(), std::pair(true, true));
    _reply = answer("0", "0");
    app.restart();
    EXPECT_EQ(flags(), std::pair(false, false));

    // Signed by itself, named for another host, and signed by an authority that is not trusted.
    _reply = answer("1", "1");
    // The stored flags are 0 by now and these hosts offer 1, so a single accepted answer would
    // show.
    const std::pair<TlsIdentity, std::string> refused[] = {{TestAuthority::selfSigned(), trusted},
                                                           {authority.issue("DNS:example.org"), trusted},
                                                           {authority.issue(), ""}};
    for (const auto& [identity, authorityFile] : refused) {
        LoopbackServer stranger(handler, identity);
        const ScopedEnv strangerUrl("VORLAX_SWITCH_URL", stranger.url("/cds/NUVO/Vorlax/"));
        const ScopedEnv strangerAuthorities("VORLAX_CA_FILE", authorityFile);
        app.restart();
        EXPECT_EQ(flags(), std::pair(false, false)) << authorityFile;
        // The key is part of the request target, so the connection has to be refused before any
        // request is sent.
        EXPECT_EQ(stranger.requests().size(), 0u);
    }
    EXPECT_THAT(app.errors(), IsEmpty());
    EXPECT_THAT(app.traces(),
                AllOf(Contains(HasSubstr("No usable killswitch.xml")), Each(Not(HasSubstr(kKey)))));
}

TEST_F(Switches, SilenceCostsFourSecondsEachAndALateAnswerChangesNothing) {
    ContentApp app;
    _reply = answer("0", "0");
    // The server takes the requests but keeps its answers back until release().
    _reply.held = true;
    app.options.httpPatienceSeconds = 0.05;
    app.restart();
    // Two silences of four seconds make 8; the rest of the start-up takes up about half a second
    // more.
    EXPECT_NEAR(Clock::seconds(), 8.5, 0.25);
    EXPECT_EQ(flags(), std::pair(true, true));

    // A request of the test's own, made after the release, tells when the late answers have had their time.
    _server.release();
    const Ref<XMLManager> later = make<XMLManager>(_server.url());
    later->load();
    while (!later->xml() && later->failure().empty()) app.frames();
    app.finishLoading();
    EXPECT_EQ(flags(), std::pair(true, true));
    // The store is checked as well, since a late answer written there would take effect at the
    // next start.
    EXPECT_EQ(Store::data()["KILLSWITCH"], 1);
    EXPECT_EQ(Store::data()["NOT_ON_TV"], 1);
}

TEST_F(Switches, AreClearOnAFirstRunWithoutAHost) {
    // Names under .invalid are reserved never to resolve, so both fetches fail with nothing stored
    // to fall back on.
    const ScopedEnv nowhere("VORLAX_SWITCH_URL", "http://host.invalid/");
    ContentApp app;
    EXPECT_EQ(flags(), std::pair(false, false));
    EXPECT_EQ(Store::data()["KILLSWITCH"], 0);
}

}  // namespace
}  // namespace vorlax
