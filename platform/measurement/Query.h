#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace platform::measurement {

using Labels = std::map<std::string, std::string>;

/// Servers commonly refuse a request line of more than 8 KiB.
inline constexpr std::size_t kMaxQueryBytes = 7000;
inline constexpr std::size_t kMaxLabelBytes = 512;

/// One percent-encoded pair per label. A key or value is cut at `kMaxLabelBytes`, and when the whole would
/// pass `kMaxQueryBytes` the longest pairs are left out.
std::string toQuery(const Labels& labels);

/// The URL with the query added, whether or not it has a "?" or a query already.
std::string withQuery(std::string url, std::string_view query);

/// All the labels of both; `top` wins where they share a key.
Labels overlaid(Labels base, const Labels& top);

}  // namespace platform::measurement
