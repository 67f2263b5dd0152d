/*
 * Trims, compares and converts text, and writes JSON. `dictionaryToJSON` and `arrayToJSON` hand
 * each value to `valueToJSON`, which calls back into them for nested values. Texts are read one
 * character at a time by `takeCharacter`, for JSON and for UTF-16 alike, so both treat malformed
 * bytes the same way.
 */
#include "kestrix/Utils.h"

#include <bit>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace vorlax::kestrix {
namespace {

constexpr const char* kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;

// `bytes` points into the text being read or at a literal; it owns nothing, so that text must
// outlive it.
struct Character {
    char32_t code;
    std::string_view bytes;
};

/// Takes the first character off the text; or the first byte, giving U+FFFD, if it starts none.
Character takeCharacter(std::string_view& text) {
    // The smallest code each length may encode, indexed by length. It rejects overlong forms: C0
    // AF would give 0x2F, below the 0x80 required for two bytes.
    constexpr char32_t kLeastForLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = std::max<std::size_t>(leadingOnes, 1);

    // One leading 1 marks a continuation byte, which cannot start a character. The two length
    // tests also keep the reads of `text` and of the table in bounds.
    bool isValid = leadingOnes != 1 && length < std::size(kLeastForLength) && length <= text.size();
    // Keeps the payload bits of the lead. For C3 A9, two leading ones give the mask 0x1F and the
    // code 3; the loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> leadingOnes);
    for (std::size_t i = 1; isValid && i < length; ++i) {
        isValid = (text[i] & 0xC0) == 0x80;
        code = code << 6 | (text[i] & 0x3F);
    }
    isValid = isValid && code >= kLeastForLength[length] && code <= kLastCodePoint &&
              (code < kHighSurrogates || code > kLastSurrogate);

    const Character character =
        isValid ? Character{code, text.substr(0, length)} : Character{0xFFFD, "\xEF\xBF\xBD"};
    // Skipping a single byte after an error keeps what follows: C3 41 gives U+FFFD and then "A".
    text.remove_prefix(isValid ? length : 1);
    return character;
}

std::string escaped(const Character& character) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    // Position matters: each character here is escaped with the letter at the same index in
    // `kShortForms`.
    constexpr std::u32string_view kHaveShortForm = U"\"\\\b\f\n\r\t";
    constexpr std::string_view kShortForms = "\"\\bfnrt";
    const auto [code, bytes] = character;
    if (const auto at = kHaveShortForm.find(code); at != kHaveShortForm.npos) return {'\\', kShortForms[at]};
    if (code < U' ') return {'\\', 'u', '0', '0', kHexDigits[code >> 4], kHexDigits[code & 0xF]};
    return std::string(bytes);
}

// Numbers, booleans and null give no text, which tells the caller to leave them out.
OptionalText valueToJSON(const nlohmann::json& value) {
    if (value.is_object()) return Utils::dictionaryToJSON(value);
    if (value.is_array()) return Utils::arrayToJSON(value);
    if (value.is_string()) return Utils::stringToJSON(value.get_ref<const std::string&>());
    return std::nullopt;
}

void appendMember(std::string& members, const std::string& member) {
    if (!members.empty()) members += ',';
    members += member;
}

}  // namespace

std::string Utils::trim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(kWhiteSpace);
    // The guard is needed because `substr` throws when it starts at `npos`, as it would for a
    // blank text.
    return first == s.npos ? "" : s.substr(first, s.find_last_not_of(kWhiteSpace) - first + 1);
}

OptionalText Utils::trim(const OptionalText& s) {
    return s ? OptionalText(trim(*s)) : s;
}

bool Utils::isBlank(const OptionalText& s) {
    return !s || s->find_first_not_of(kWhiteSpace) == s->npos;
}

std::string Utils::toLowerCase(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return s;
}

// Case is ignored but white space is not: "TRUE" counts, " true" does not.
bool Utils::stringToBoolean(const OptionalText& s) {
    return s && toLowerCase(*s) == "true";
}

// Trailing text does not matter: "12abc" counts, while "abc" reads as 0 and fails. A number too
// large is clamped to the largest `long` and still counts.
bool Utils::startsWithPositiveInteger(const std::string& s) {
    return std::strtol(s.c_str(), nullptr, 10) > 0;
}

std::u16string Utils::toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = takeCharacter(text).code;
        if (code < kFirstSupplementary) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00.
            units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
        }
    }
    return units;
}

void Utils::addDictionary(Labels& dstDict, const Labels& srcDist) {
    for (const auto& [key, value] : srcDist) dstDict[key] = value;
}

OptionalText Utils::find(const Labels& d, const std::string& key) {
    const auto entry = d.find(key);
    return entry == d.end() ? OptionalText() : entry->second;
}

std::string Utils::dictionaryToJSON(const nlohmann::json& map) {
    if (!map.is_object()) return "{}";
    // UTF-16 order differs from byte order: U+1F600 starts with D83D and so sorts before U+FF5E.
    // Keys that become equal once bad bytes are replaced share one entry, and the last one wins.
    std::map<std::u16string, std::string> sorted;
    for (const auto& [key, value] : map.items()) {
        if (const OptionalText json = valueToJSON(value))
            sorted[toUtf16(key)] = stringToJSON(key) + ":" + *json;
    }
    std::string members;
    for (const auto& [units, member] : sorted) appendMember(members, member);
    return "{" + members + "}";
}

std::string Utils::arrayToJSON(const nlohmann::json& list) {
    if (!list.is_array()) return "[]";
    std::string members;
    for (const nlohmann::json& element : list) {
        if (const OptionalText json = valueToJSON(element)) appendMember(members, *json);
    }
    return "[" + members + "]";
}

std::string Utils::stringToJSON(std::string_view text) {
    std::string json(1, '"');
    while (!text.empty()) json += escaped(takeCharacter(text));
    return json + '"';
}

}  // namespace vorlax::kestrix
