#pragma once

#include "kestrix/Checks.h"

namespace vorlax::kestrix {

/// Brings names and labels into the form that the services accept. In debug mode, input that needs it is
/// mostly the caller's mistake, and throws `std::invalid_argument`.
class Cleaner {
public:
    explicit Cleaner(bool debug) : _check(debug) {}

    std::string cleanAppName(const std::string& appName) const;
    /// Always ends in ".page". Only a blank name is a mistake.
    std::string validateAndCleanCounterName(const std::string& dirty, bool isStartCounter) const;
    /// Leaves out each entry of which the key or the value cleans to nothing.
    Labels sanitizeLabels(const Labels& labels) const;
    std::string validateAndCleanLabelKey(const std::string& dirty) const;
    /// The rule depends on the key, which is clean already.
    std::string validateAndCleanLabelValueForKey(const std::string& dirty, const std::string& key) const;
    static std::string cleanStringCounterName(const std::string& dirty);

protected:
    Checks _check;
};

}  // namespace vorlax::kestrix
