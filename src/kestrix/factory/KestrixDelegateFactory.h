#pragma once

#include <vector>

#include "kestrix/enumerations/ApplicationType.h"
#include "kestrix/interfaces/Kestrix.h"

namespace vorlax::kestrix {

/// Delegates by their keys, in the order in which the client calls them.
using Delegates = std::vector<std::pair<std::string, std::unique_ptr<Kestrix>>>;

/// Builds a client's delegates, from names that are clean and a configuration that is valid.
class KestrixDelegateFactory {
public:
    virtual ~KestrixDelegateFactory() = default;

    virtual Delegates getDelegates(const std::string& appName, ApplicationType appType,
                                   const std::string& startCounterName, Context& context,
                                   const Config& config) = 0;
};

}  // namespace vorlax::kestrix
