#pragma once

#include <future>
#include <memory>

#include "platform/runtime/Http.h"

namespace platform {

/// Carries out HTTP requests side by side on a thread of its own.
class HttpClient {
public:
    HttpClient();
    /// Gives the requests under way half a second to finish.
    ~HttpClient();

    /// `response` is filled in by the time the result is ready.
    std::future<void> send(HttpRequest request, std::shared_ptr<HttpResponse> response);

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

}  // namespace platform
