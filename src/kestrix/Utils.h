#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "kestrix/Types.h"

namespace vorlax::kestrix {

/// Text and map routines of the library, and its JSON writer.
class Utils {
public:
    static std::string trim(const std::string& s);
    static OptionalText trim(const OptionalText& s);
    /// Unset, empty or nothing but white space.
    static bool isBlank(const OptionalText& s);
    /// Changes the ASCII letters only.
    static std::string toLowerCase(std::string s);
    static bool stringToBoolean(const OptionalText& s);
    /// Whether the text begins, after any white space, with an integer above 0.
    static bool startsWithPositiveInteger(const std::string& s);
    /// The 16-bit units of UTF-8 text. Each byte that is not valid there becomes U+FFFD.
    static std::u16string toUtf16(std::string_view text);

    static bool isDictionaryEmpty(const Labels& d) { return d.empty(); }
    static void addDictionary(Labels& dstDict, const Labels& srcDist);
    static OptionalText find(const Labels& d, const std::string& key);

    // These write no white space, sort keys by their 16-bit units, and drop every value that is not a map, a
    // list or a text. Whatever the bytes of a text, the result is valid JSON.

    static std::string dictionaryToJSON(const nlohmann::json& map);
    static std::string arrayToJSON(const nlohmann::json& list);
    static std::string stringToJSON(std::string_view text);
};

}  // namespace vorlax::kestrix
