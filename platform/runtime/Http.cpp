#include "platform/runtime/Http.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/detail/HttpClient.h"
#include "platform/runtime/detail/PendingWork.h"

namespace platform {

Ref<Object> sendHttp(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> done) {
    using namespace std::chrono;
    Runtime& runtime = Runtime::current();
    const duration<double> patience(runtime.config().httpPatienceSeconds);
    auto response = std::make_shared<HttpResponse>();
    return runtime.pendingWork().add(runtime.http().send(std::move(request), response),
                                     steady_clock::now() + duration_cast<nanoseconds>(patience), owner,
                                     [response, done = std::move(done)](const auto&) { done(*response); });
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const bool isAlphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        }
    }
    return encoded;
}

}  // namespace platform
