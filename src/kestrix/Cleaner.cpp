/*
 * Cleans application names, counter names and labels by swapping runs of unwanted characters for
 * one filler, with the permitted punctuation and the filler chosen per kind of text. The
 * validating methods then compare the result with the input, or test for blank input, and report
 * through the shared check. In debug mode that throws; otherwise the cleaned text is used. Label
 * sets go entry by entry, key first, since the key decides how its value is cleaned.
 */
#include "kestrix/Cleaner.h"

#include <algorithm>

#include "kestrix/KestrixLabelKeys.h"
#include "kestrix/Utils.h"

namespace vorlax::kestrix {
namespace {

using Keys = KestrixLabelKeys;

constexpr std::string_view kPageSuffix = ".page";

// Only ASCII counts, whatever the locale. The bytes of an accented UTF-8 letter form one run and
// become a single filler.
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Trims the text, and puts one `filler` for each run of anything but letters, digits and `punctuation`.
std::string keepOnly(const std::string& text, std::string_view punctuation, char filler) {
    std::string kept;
    for (const char c : Utils::trim(text)) {
        if (isLetterOrDigit(c) || punctuation.find(c) != punctuation.npos) {
            // With "." as punctuation and '_' as filler, " Home -- Page_1 " becomes "Home_Page_1".
            kept += c;
        } else if (!kept.ends_with(filler)) {
            kept += filler;
        }
    }
    return kept;
}

/// The same, with no filler at either end.
std::string keepOnlyInside(const std::string& text, std::string_view punctuation, char filler) {
    std::string kept = keepOnly(text, punctuation, filler);
    // The end goes first, so that text of nothing but a filler becomes empty here and the next
    // line finds nothing to strip.
    if (kept.ends_with(filler)) kept.pop_back();
    return kept.starts_with(filler) ? kept.substr(1) : kept;
}

bool isOneOf(const std::string& key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

std::string cleanValue(const std::string& dirty, const std::string& key) {
    // These two keep their capitals. Event names such as "avPlay" depend on it: lowering them
    // would make the later comparison fail in debug mode.
    if (isOneOf(key, {Keys::LANGUAGE, Keys::KESTRIX_EVENT_NAME})) return keepOnlyInside(dirty, "._", '-');
    const bool isName =
        isOneOf(key, {Keys::QEL_COUNTER_NAME, Keys::QEL_APPLICATION_NAME, Keys::QEL_APPLICATION_TYPE,
                      "app_version", Keys::MEASUREMENT_LIB_NAME, Keys::MEASUREMENT_LIB_VERSION});
    // Names turn spaces into hyphens, other values keep them: "My App" gives "my-app" as a name
    // and "my app" elsewhere.
    return Utils::toLowerCase(keepOnlyInside(dirty, isName ? "._" : "._ ", '-'));
}

}  // namespace

std::string Cleaner::cleanAppName(const std::string& appName) const {
    std::string clean = keepOnly(appName, ".-", '_');
    _check.argument(clean == appName, "Invalid application name:", appName);
    return clean;
}

std::string Cleaner::validateAndCleanCounterName(const std::string& dirty, bool isStartCounter) const {
    const char* message = isStartCounter ? "Start counter name cannot be null / empty:"
                                         : "Counter name cannot be null / empty:";
    // Outside debug mode a blank name is replaced by a fixed page name, so the caller still has
    // something to send.
    if (!_check.argument(!Utils::isBlank(dirty), message, dirty))
        return isStartCounter ? "no.start.page" : "no.name.page";
    std::string clean = cleanStringCounterName(dirty);
    // "Home Page" ends up as "home_page.page", while a name that already has the suffix does not
    // get a second one.
    if (!clean.ends_with(kPageSuffix)) clean += kPageSuffix;
    return clean;
}

std::string Cleaner::cleanStringCounterName(const std::string& dirty) {
    return Utils::toLowerCase(keepOnly(dirty, ".", '_'));
}

Labels Cleaner::sanitizeLabels(const Labels& labels) const {
    Labels clean;
    for (const auto& [dirtyKey, dirtyValue] : labels) {
        const std::string key = validateAndCleanLabelKey(dirtyKey);
        if (key.empty()) continue;
        const std::string value = validateAndCleanLabelValueForKey(dirtyValue, key);
        // Two keys that clean to the same text share one entry, and the later in the map's order
        // wins.
        if (!value.empty()) clean[key] = value;
    }
    return clean;
}

std::string Cleaner::validateAndCleanLabelKey(const std::string& dirty) const {
    _check.argument(!Utils::isBlank(dirty), "Label keys cannot be null / empty:", dirty);
    std::string clean = Utils::toLowerCase(keepOnlyInside(dirty, "", '_'));
    // A capital is enough to fail this in debug mode, as the comparison comes after lowering.
    _check.argument(clean == dirty, "Invalid characters in label name:", dirty);
    return clean;
}

std::string Cleaner::validateAndCleanLabelValueForKey(const std::string& dirty,
                                                      const std::string& key) const {
    std::string clean = cleanValue(dirty, key);
    _check.argument(clean == dirty, "Invalid characters in label value:", dirty);
    return clean;
}

}  // namespace vorlax::kestrix
