#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };

    /// http or https; certificates are verified. A host that ends in ".invalid" fails without a look-up.
    std::string url;
    Method method = Method::Get;
    std::string contentType;
    std::string body;
    double timeoutSeconds = 30;
    /// A longer answer fails the request.
    std::size_t maxResponseBytes = 64 * 1024;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Empty on success; also set for a status outside 200 to 299. It never quotes the URL.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Sends the request off the main thread. `done` runs between frames, unless the owner has ended or the
/// returned handle is disposed. Requests under way hold up exit by at most 0.5 s.
Ref<Object> sendHttp(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> done);

/// Whether a request would fail at once: the text is no URL, or its host ends in ".invalid".
bool leadsNowhere(const std::string& url);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

}  // namespace platform
