/*
 * Sets out the playback calls that a client and its delegates have in common. Setters describe the
 * player and the current item, while the event calls report what happens at a position in it. All
 * the methods are pure virtual, so a new one has to be added to each concrete implementation.
 */
#pragma once

#include <memory>

#include "kestrix/Media.h"
#include "kestrix/enumerations/WindowState.h"
#include "kestrix/interfaces/PlayerDelegate.h"
#include "platform/measurement/StreamAdapter.h"

namespace vorlax::kestrix {

using platform::measurement::NetworkStream;

/// The playing of audio and video: the player, the item, and what happens to it. Whoever takes an event may
/// write into its `eventLabels`.
class AVActions {
public:
    virtual ~AVActions() = default;

    virtual void setPlayerName(const std::string& name) = 0;
    virtual void setPlayerVersion(const std::string& version) = 0;
    virtual void setPlayerIsPopped(bool isPopped) = 0;
    // The state may be absent, so an implementation has to cope with an empty optional.
    virtual void setPlayerWindowState(std::optional<WindowState> windowState) = 0;
    virtual void setPlayerVolume(int volume) = 0;
    virtual void setPlayerIsSubtitled(bool isSubtitled) = 0;
    virtual void setMedia(const Media& media) = 0;
    virtual void setMediaLength(double length) = 0;
    virtual void setMediaBitrate(int bitrate) = 0;
    // The labels come by non-const reference: the caller needs a named object, and sees afterwards
    // whatever was written into it.
    virtual void avPlayEvent(double position, Labels& eventLabels) = 0;
    virtual void avPauseEvent(double position, Labels& eventLabels) = 0;
    virtual void avBufferEvent(double position, Labels& eventLabels) = 0;
    virtual void avEndEvent(double position, Labels& eventLabels) = 0;
    virtual void avRewindEvent(double position, int rate, Labels& eventLabels) = 0;
    virtual void avFastForwardEvent(double position, int rate, Labels& eventLabels) = 0;
    virtual void avSeekEvent(double position, Labels& eventLabels) = 0;
    virtual void avUserActionEvent(const std::string& actionType, const std::string& actionName,
                                   double position, Labels& eventLabels) = 0;
    // Shared ownership lets an implementation keep the stream for as long as it reads from it, and
    // const limits it to reading.
    virtual void setPlayerDelegateFromStream(std::shared_ptr<const NetworkStream> stream) = 0;
    virtual void setPlayerDelegate(std::shared_ptr<const PlayerDelegate> playerDelegate) = 0;
};

}  // namespace vorlax::kestrix
