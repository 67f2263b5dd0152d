#pragma once

#include "kestrix/enumerations/KestrixCacheMode.h"
#include "kestrix/interfaces/AVActions.h"
#include "kestrix/interfaces/LifecycleActions.h"

namespace vorlax::kestrix {

/// What the client offers the facade and every delegate offers the client, so that a call can be handed on as
/// it is. The facade of the same name is `vorlax::Kestrix`.
class Kestrix : public AVActions, public LifecycleActions {
public:
    virtual std::string getAPIVersion() const = 0;
    virtual std::string getImplementationVersion() const = 0;
    virtual void setContentLanguage(const std::string& language) = 0;
    /// None until one has been set.
    virtual std::optional<KestrixCacheMode> getCacheMode() const = 0;
    virtual void setCacheMode(KestrixCacheMode mode) = 0;
    virtual void flushCache() = 0;
};

}  // namespace vorlax::kestrix
