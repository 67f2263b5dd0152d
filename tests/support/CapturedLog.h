#pragma once

#include <string>
#include <vector>

namespace vorlax {

/// Keeps the lines that would go to stderr, for as long as it lives. There is one at a time.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    std::vector<std::string> errors;
    /// The diagnostic lines; there are none unless `Log::setVerbose` is on, which ends with this object.
    std::vector<std::string> traces;
};

}  // namespace vorlax
