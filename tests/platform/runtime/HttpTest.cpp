/*
 * Sends requests through sendHttp to a server on this machine whose answer depends on the path,
 * and checks replies, error texts, waiting and closing. The callback puts the reply into a fixture
 * member while the test runtime runs frames, so a test sends, runs frames and then looks at that
 * member. A held answer stays back until the server is released, which lets a test observe the
 * time in between.
 */
#include <gmock/gmock.h>

#include "platform/runtime/Http.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {
namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;

class Http : public Test {
protected:
    static Reply answer(const LoopbackServer::Request& request) {
        if (request.path == "/missing") return {"gone", 404};
        // This path and /long straddle the size limit: 65536 bytes must arrive, while 65537 must
        // fail as too long.
        if (request.path == "/full") return {std::string(64 * 1024, 'x')};
        if (request.path == "/long") return {std::string(64 * 1024 + 1, 'x')};
        if (request.path == "/silent") return {.body = "late", .held = true};
        if (request.path == "/moved") return {.status = 302, .location = "/"};
        if (request.path == "/local") return {.status = 302, .location = "file:///etc/passwd"};
        return {"hello"};
    }

    void send(HttpRequest request) {
        response.reset();
        sendHttp(std::move(request), &test.runtime(), [this](const HttpResponse& got) { response = got; });
    }

    HttpResponse fetch(HttpRequest request) {
        send(std::move(request));
        test.frames();
        // Throws if the frames just run brought no reply; send has cleared the previous one, so a
        // stale reply cannot pass for the new one.
        return response.value();
    }

    // Declared before the runtime so that it is destroyed after it.
    LoopbackServer server{answer};
    TestRuntime test{{.httpPatienceSeconds = 60}};
    std::optional<HttpResponse> response;
};

TEST_F(Http, GetsAndPosts) {
    // Separators, a space, a two-byte UTF-8 letter, a plus and a percent sign must survive
    // encoding here and decoding by the server.
    const std::string awkward = "a&b=c d/\xC3\xA9+%";
    EXPECT_EQ(fetch({server.url("/?key=" + percentEncode(awkward))}).body, "hello");
    EXPECT_TRUE(fetch({server.url("/in"), HttpRequest::Method::Post, "application/json", "{}"}).ok());
    EXPECT_EQ(fetch({server.url("/moved")}).body, "hello");
    EXPECT_TRUE(fetch({server.url("/full")}).ok());

    const auto requests = server.requests();
    EXPECT_EQ(requests[0].query.at("key"), awkward);
    EXPECT_THAT(requests[1], FieldsAre("POST", "/in", _, _, "application/json", "{}"));
}

TEST_F(Http, FailuresSayWhyWithoutQuotingTheUrl) {
    const std::pair<std::string, const char*> cases[] = {
        {server.url("/missing"), "404"},
        {server.url("/long"), "too long"},
        {server.url("/local"), "protocol"},
        {"ftp://" + server.host() + "/", "protocol"},
        {"https://" + server.host() + "/", "SSL"},
        {"http://127.0.0.1:1/", "connect"},
        {"http://Content.INVALID.:8080/", "no host has been configured"},
        {"file:///etc/passwd", "no URL"},
        {"", "no URL"},
    };
    for (const auto& [url, reason] : cases) {
        // The query is added to the empty URL too, and its value must not turn up in the error.
        const HttpResponse failed = fetch({.url = url + "?api_key=secret"});
        EXPECT_THAT(failed.error, AllOf(HasSubstr(reason), Not(HasSubstr("secret")))) << url;
    }
    EXPECT_THAT(fetch({.url = server.url("/silent"), .timeoutSeconds = 0.05}).error, HasSubstr("Timeout"));
}

TEST_F(Http, TheClockGoesOnWithoutASilentServerWhoseAnswerStillArrives) {
    test.options.httpPatienceSeconds = 0.01;
    test.restart();
    send({server.url("/silent")});
    test.wait(10);
    EXPECT_FALSE(response);

    server.release();
    while (!response) test.frames();
    EXPECT_EQ(response->body, "late");
}

TEST_F(Http, ClosingSendsWhatIsQueuedAndGivesUpOnASilentServer) {
    send({.url = server.url("/silent"), .timeoutSeconds = 3600});
    send({server.url("/last")});
    // Closing must still deliver /last without sitting out the 3600 seconds allowed to the held
    // request, whose callback must stay uncalled.
    test.restart();
    EXPECT_FALSE(response);
    EXPECT_THAT(server.requests(), Contains(Field(&LoopbackServer::Request::path, "/last")));
}

}  // namespace
}  // namespace vorlax
