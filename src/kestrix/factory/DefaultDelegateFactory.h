#pragma once

#include "kestrix/factory/KestrixDelegateFactory.h"
#include "platform/measurement/StreamingTag.h"

namespace vorlax::kestrix {

/// Builds "csd", "viska" and "spring", in that order, as far as the configuration switches them on.
class DefaultDelegateFactory : public KestrixDelegateFactory {
public:
    Delegates getDelegates(const std::string& appName, ApplicationType appType,
                           const std::string& startCounterName, Context& context,
                           const Config& config) override;

private:
    /// Stricter than the client's test: the whole value has to be a number.
    static bool isDebugEnabled(const Config& config);

    virtual std::unique_ptr<platform::measurement::StreamingTag> makeStreamingTag() const;
    /// None when the tags are of another version.
    std::unique_ptr<Kestrix> getComScoreDelegate(const std::string& appName, ApplicationType appType,
                                                 const std::string& startCounterName, Context& context,
                                                 const Config& config) const;
};

}  // namespace vorlax::kestrix
