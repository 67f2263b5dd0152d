/*
 * Turns labels into a bounded, percent-encoded query and joins it to a URL. The limit per key or
 * value counts bytes before encoding, the limit for the whole counts them after.
 */
#include "platform/measurement/Query.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Http.h"

namespace platform::measurement {
namespace {

std::string encode(std::string_view text) {
    const auto isInsideCharacter = [text](std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    // If the first byte left out continues a UTF-8 character, the cut moves back to that
    // character's start. With 511 ASCII bytes and then a two-byte letter, it moves from 512 to
    // 511.
    std::size_t length = std::min(text.size(), kMaxLabelBytes);
    while (length > 0 && isInsideCharacter(length)) --length;
    return percentEncode(text.substr(0, length));
}

}  // namespace

std::string toQuery(const Labels& labels) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : labels) pairs.push_back(encode(key) + "=" + encode(value));
    // Shortest first, so once one pair does not fit, none after it would. Pairs of equal length
    // stay in key order, which keeps the result repeatable.
    std::ranges::stable_sort(pairs, {}, &std::string::size);

    std::string query;
    for (const std::string& pair : pairs) {
        // Reaching the limit counts as too much, which leaves room for the "&".
        if (query.size() + pair.size() >= kMaxQueryBytes) break;
        if (!query.empty()) query += '&';
        query += pair;
    }
    return query;
}

std::string withQuery(std::string url, std::string_view query) {
    // "a" becomes "a?", "a?x=1" becomes "a?x=1&", and "a?" stays as it is.
    if (!url.ends_with('?') && !url.ends_with('&')) url += url.find('?') == std::string::npos ? '?' : '&';
    return url.append(query);
}

Labels overlaid(Labels base, const Labels& top) {
    for (const auto& [key, value] : top) base[key] = value;
    return base;
}

}  // namespace platform::measurement
