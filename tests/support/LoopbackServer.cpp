/*
 * Serves HTTP or HTTPS from a background thread, handing each GET or POST to `State::serve`. That
 * notes the request, asks the handler for a reply and, if the reply is held, waits until
 * `release`. One mutex guards the request list, the handler call and the release flag. The
 * constructor returns once the server is running; the destructor releases held replies before it
 * stops the server, since the threads waiting on them could not finish otherwise.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorlax {
namespace {

std::unique_ptr<httplib::Server> makeServer(const std::optional<TlsIdentity>& tls) {
    if (!tls) return std::make_unique<httplib::Server>();
    auto server =
        std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) { return tls->presentIn(context); });
    if (!server->is_valid()) throw std::runtime_error("The server cannot show its certificate");
    return server;
}

}  // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& incoming, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({incoming.method,
                            incoming.path,
                            incoming.target,
                            {incoming.params.begin(), incoming.params.end()},
                            incoming.get_header_value("Content-Type"),
                            incoming.body});
        // The handler runs with the mutex held, so it must not call `requests` or `release` on
        // this server: both lock the same mutex, which is not recursive.
        const Reply reply = handler ? handler(requests.back()) : Reply();
        // Waiting gives up the mutex, so other requests are still noted and answered meanwhile. A
        // reply that is not held passes straight through.
        released.wait(lock, [&] { return isReleased || !reply.held; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    Handler handler;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::vector<Request> requests;
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    // Declared last, so it is destroyed first: it joins while the server, the mutex and the
    // handler it uses still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Handler handler, const std::optional<TlsIdentity>& tls)
    : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.handler = std::move(handler);
    state.server = makeServer(tls);
    state.scheme = tls ? "https://" : "http://";
    const auto serve = [&state](const auto& request, auto& response) { state.serve(request, response); };
    state.server->Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up closing.
    state.server->set_keep_alive_max_count(1);
    // Bound here and not in the thread, so that a failure can throw from the constructor and the
    // port is known before `host` is called.
    state.port = state.server->bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("There is no free port on the loopback interface");
    state.thread = std::jthread([&state] { state.server->listen_after_bind(); });
    // A server that is not yet running cannot be stopped.
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    release();
    _state->server->stop();
}

std::string LoopbackServer::host() const {
    return "127.0.0.1:" + std::to_string(_state->port);
}

std::string LoopbackServer::url(const std::string& path) const {
    return _state->scheme + host() + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void LoopbackServer::release() {
    const std::lock_guard lock(_state->mutex);
    _state->isReleased = true;
    _state->released.notify_all();
}

}  // namespace vorlax
