#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestAuthority.h"

namespace vorlax {

/// A real HTTP server on a free port of 127.0.0.1, which notes every request. Given an identity, it speaks
/// https.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path and the query, as sent.
        std::string target;
        /// Decoded.
        std::map<std::string, std::string> query;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// The server stays silent until `release`, or until it closes.
        bool held = false;
        /// Where a redirect leads.
        std::string location;
    };

    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Without a handler, every request gets an empty 200.
    explicit LoopbackServer(Handler handler = {}, const std::optional<TlsIdentity>& tls = {});
    ~LoopbackServer();

    /// "127.0.0.1:<port>".
    std::string host() const;
    std::string url(const std::string& path = "/") const;

    /// In order of arrival.
    std::vector<Request> requests() const;
    /// Sends the held replies, and holds no more.
    void release();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace vorlax
