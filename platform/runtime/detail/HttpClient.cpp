/*
 * Carries out HTTP requests on one background thread around a curl multi handle. `send` answers an
 * address that leads nowhere at once; for others it prepares a `Transfer` on the caller's thread
 * and queues it with the `Worker`, which is made for the first such request. The worker's thread
 * moves it from `_waiting` to `_running`, and when curl is done with it, fills in the response and
 * makes the future ready. A request's failure is told in the response's `error`, not thrown by the
 * future. The mutex guards `_waiting`; `_running` belongs to the thread alone.
 */
#include "platform/runtime/detail/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kExitGrace = 450ms;
// Only an upper limit: traffic, a timeout of curl's own or a wake-up ends the wait sooner.
constexpr int kIdlePollMs = 10'000;
constexpr int kExitPollMs = 10;
constexpr long kMaxRedirects = 5;
constexpr std::string_view kUnconfiguredDomain = ".invalid";

template <auto Free>
struct FreedBy {
    template <class T>
    void operator()(T* handle) const {
        Free(handle);
    }
};

/// In lower case; empty when the text is no URL.
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, FreedBy<curl_url_cleanup>> parts(curl_url());
    char* text = nullptr;
    // Without flags curl insists on a scheme, so `example.com/a` counts as no URL and gives an
    // empty host.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0);
    const std::unique_ptr<char, FreedBy<curl_free>> owned(text);
    std::string host = text ? text : "";
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    // A final dot names the same host: `Api.Invalid.` becomes `api.invalid` and still matches the
    // suffix.
    if (host.ends_with('.')) host.pop_back();
    return host;
}

/// One request on its way.
class Transfer {
public:
    Transfer(HttpRequest request, std::shared_ptr<HttpResponse> response)
        : _request(std::move(request)), _response(std::move(response)) {}

    CURL* handle() const { return _handle.get(); }
    std::future<void> future() { return _finished.get_future(); }

    // Curl keeps pointers to the body, the header list and this object, not copies. The transfer
    // must therefore stay at its address until it is done, which is why it travels in a
    // `unique_ptr`. The timeout is at least 1 ms, because curl takes 0 to mean no limit.
    void prepare(const std::string& host) {
        _handle.reset(curl_easy_init());
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, toInt32(_request.timeoutSeconds * 1000))));
        set(CURLOPT_NOSIGNAL, 1L);
        // Or giving up on a request would wait for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // Curl leaves the brackets around an IPv6 host, so they belong to the comparison.
        if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") set(CURLOPT_PROXY, "");
        // For a host whose authority the system does not know; verification stays on.
        if (const std::string authorities = deploymentSetting("VORLAX_CA_FILE"); !authorities.empty())
            set(CURLOPT_CAINFO, authorities.c_str());
        if (_request.method == HttpRequest::Method::Post) attachBody();
    }

    // A status outside 200 to 299 is an error even though the transfer itself succeeded: 204
    // leaves `error` empty, 404 gives `HTTP status 404`. The body received so far stays in the
    // response either way.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        _response->status = static_cast<int>(status);
        if (result == CURLE_WRITE_ERROR) return finishWith("the answer is too long");
        if (result != CURLE_OK) return finishWith(curl_easy_strerror(result));
        finishWith(status / 100 == 2 ? "" : concat("HTTP status ", status));
    }

    // The promise comes last, since the waiting side may read the response as soon as the future
    // is ready. It can be fulfilled only once; a second call would throw.
    void finishWith(std::string error) {
        _response->error = std::move(error);
        _finished.set_value();
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void attachBody() {
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + _request.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        const Transfer& transfer = *static_cast<Transfer*>(context);
        std::string& body = transfer._response->body;
        // Taking fewer bytes than offered makes curl stop with `CURLE_WRITE_ERROR`, which `finish`
        // turns into its own message. With a limit of 1000 and 900 bytes held, a piece of 100
        // still fits, and one of 101 ends the transfer.
        if (body.size() + count > transfer._request.maxResponseBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpRequest _request;
    std::shared_ptr<HttpResponse> _response;
    std::promise<void> _finished;
    std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>> _headers;
    // Declared last and so freed first, while the headers and the body it points to still exist.
    std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> _handle;
};

}  // namespace

bool leadsNowhere(const std::string& url) {
    const std::string host = hostOf(url);
    return host.empty() || host.ends_with(kUnconfiguredDomain);
}

class HttpClient::Worker {
public:
    Worker() : _multi(curl_multi_init()), _thread([this](std::stop_token stop) { run(stop); }) {}

    ~Worker() {
        _thread.request_stop();
        // Curl remembers a wake-up, so this works even if the thread is only about to poll.
        // Destroying `_thread` then joins it.
        curl_multi_wakeup(_multi.get());
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(transfer));
        curl_multi_wakeup(_multi.get());
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            makeProgress();
            curl_multi_poll(_multi.get(), nullptr, 0, kIdlePollMs, nullptr);
        }
        // Requests still queued are started as well. Whatever is left at the deadline is finished
        // as timed out, so that nobody waits for ever on its future.
        const auto deadline = SteadyClock::now() + kExitGrace;
        for (makeProgress(); !_running.empty() && SteadyClock::now() < deadline; makeProgress())
            curl_multi_poll(_multi.get(), nullptr, 0, kExitPollMs, nullptr);
        while (!_running.empty()) finish(_running.front()->handle(), CURLE_OPERATION_TIMEDOUT);
    }

    void makeProgress() {
        startWaiting();
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(_mutex);
        for (const auto& transfer : _waiting) curl_multi_add_handle(_multi.get(), transfer->handle());
        _running.splice(_running.end(), _waiting);
    }

    // The result is passed by value because removing the handle invalidates curl's message. The
    // removal has to come before the erasing, which frees the handle.
    void finish(CURL* handle, CURLcode result) {
        const auto transfer = std::ranges::find(_running, handle, &Transfer::handle);
        curl_multi_remove_handle(_multi.get(), handle);
        (*transfer)->finish(result);
        _running.erase(transfer);
    }

    std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>> _multi;
    std::mutex _mutex;
    std::list<std::unique_ptr<Transfer>> _waiting;
    std::list<std::unique_ptr<Transfer>> _running;
    // Last, so that it has ended before anything it uses goes.
    std::jthread _thread;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::future<void> HttpClient::send(HttpRequest request, std::shared_ptr<HttpResponse> response) {
    const std::string host = hostOf(request.url);
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(response));
    // Taken now, because the transfer is moved to the worker below and may be finished and gone
    // before this returns.
    std::future<void> finished = transfer->future();
    if (host.empty()) {
        transfer->finishWith("the address is no URL");
    } else if (host.ends_with(kUnconfiguredDomain)) {
        transfer->finishWith("no host has been configured");
    } else {
        transfer->prepare(host);
        if (!_worker) _worker = std::make_unique<Worker>();
        _worker->add(std::move(transfer));
    }
    return finished;
}

}  // namespace platform
