#pragma once

#include <memory>
#include <string>

namespace platform::measurement {

/// What the streaming sensor asks about a player.
class StreamMeta {
public:
    virtual ~StreamMeta() = default;

    virtual std::string getPlayerName() const = 0;
    virtual std::string getPlayerVersion() const = 0;
    virtual int getScreenWidth() const = 0;
    virtual int getScreenHeight() const = 0;
};

/// What the streaming sensor asks about a playback.
class StreamAdapter {
public:
    virtual ~StreamAdapter() = default;

    virtual const StreamMeta& getMeta() const = 0;
    virtual int getPosition() const = 0;
    virtual int getDuration() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
};

/// An item that is playing from the network, as its player keeps it up to date.
struct NetworkStream {
    double position = 0;
    double duration = 0;
    int width = 0;
    int height = 0;
};

/// The sensor's own adapter, for a stream with no player to ask: the application stands in for it.
std::shared_ptr<StreamAdapter> adaptStream(std::shared_ptr<const NetworkStream> stream);

}  // namespace platform::measurement
