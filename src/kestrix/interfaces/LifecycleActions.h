#pragma once

#include "kestrix/Types.h"

namespace vorlax::kestrix {

/// Page views, user actions, errors and the labels that go with all of them. Whoever takes an event may write
/// into its `eventLabels`.
class LifecycleActions {
public:
    virtual ~LifecycleActions() = default;

    virtual void setCounterName(const std::string& counterName) = 0;
    virtual void addLabels(const Labels& labels) = 0;
    virtual void addLabel(const std::string& key, const std::string& value) = 0;
    virtual void removeLabels(const Labels& labels) = 0;
    virtual void removeLabel(const std::string& key) = 0;
    virtual void appForegrounded() = 0;
    virtual void appBackgrounded() = 0;
    virtual void viewEvent(const std::string& counterName, Labels& eventLabels) = 0;
    virtual void userActionEvent(const std::string& actionType, const std::string& actionName,
                                 Labels& eventLabels) = 0;
    virtual void errorEvent(const std::exception& error, Labels& eventLabels) = 0;
};

}  // namespace vorlax::kestrix
