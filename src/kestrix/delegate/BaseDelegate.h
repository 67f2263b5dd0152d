/*
 * Gives every operation below a default body, which concrete delegates such as `ComScoreDelegate`
 * inherit or replace. The cache mode is the only state. An override of `setCacheMode` has to call
 * this one as well, or `getCacheMode` goes on giving the old mode.
 */
#pragma once

#include "kestrix/interfaces/Kestrix.h"

namespace vorlax::kestrix {

/// A delegate that remembers the cache mode and ignores all else, so that a real one overrides only what its
/// service cares about. The versions are the client's to give.
class BaseDelegate : public Kestrix {
public:
    std::string getAPIVersion() const override { throw IllegalOperationError(); }
    // Goes through the virtual `getAPIVersion`, so a subclass that overrides that one alone gets
    // both versions.
    std::string getImplementationVersion() const override { return getAPIVersion(); }
    // Unset until the first `setCacheMode`, so it compares unequal to every mode before then.
    std::optional<KestrixCacheMode> getCacheMode() const override { return _cacheMode; }
    void setCacheMode(KestrixCacheMode mode) override { _cacheMode = mode; }

    void setContentLanguage(const std::string&) override {}
    void flushCache() override {}
    void setCounterName(const std::string&) override {}
    void addLabels(const Labels&) override {}
    void addLabel(const std::string&, const std::string&) override {}
    void removeLabels(const Labels&) override {}
    void removeLabel(const std::string&) override {}
    void appForegrounded() override {}
    void appBackgrounded() override {}
    // The labels are passed by mutable reference: an override may add its own entries, and the
    // caller sees them afterwards.
    void viewEvent(const std::string&, Labels&) override {}
    void userActionEvent(const std::string&, const std::string&, Labels&) override {}
    void errorEvent(const std::exception&, Labels&) override {}
    void setPlayerName(const std::string&) override {}
    void setPlayerVersion(const std::string&) override {}
    void setPlayerIsPopped(bool) override {}
    void setPlayerWindowState(std::optional<WindowState>) override {}
    void setPlayerVolume(int) override {}
    void setPlayerIsSubtitled(bool) override {}
    void setMedia(const Media&) override {}
    void setMediaLength(double) override {}
    void setMediaBitrate(int) override {}
    void avPlayEvent(double, Labels&) override {}
    void avPauseEvent(double, Labels&) override {}
    void avBufferEvent(double, Labels&) override {}
    void avEndEvent(double, Labels&) override {}
    void avRewindEvent(double, int, Labels&) override {}
    void avFastForwardEvent(double, int, Labels&) override {}
    void avSeekEvent(double, Labels&) override {}
    void avUserActionEvent(const std::string&, const std::string&, double, Labels&) override {}
    void setPlayerDelegateFromStream(std::shared_ptr<const NetworkStream>) override {}
    void setPlayerDelegate(std::shared_ptr<const PlayerDelegate>) override {}

private:
    // Private, so subclasses reach it through the getter and setter above.
    std::optional<KestrixCacheMode> _cacheMode;
};

}  // namespace vorlax::kestrix
