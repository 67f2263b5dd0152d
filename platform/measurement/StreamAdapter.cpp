/*
 * Lets the sensor read a network stream through the adapter interface. One object answers for both
 * the playback and the player: the figures of the playback come from the shared stream, those of
 * the player from the current runtime. They are looked up at each call, so a later report sees
 * what has changed since.
 */
#include "platform/measurement/StreamAdapter.h"

#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"

namespace platform::measurement {
namespace {

class NetworkStreamAdapter : public StreamAdapter, private StreamMeta {
public:
    explicit NetworkStreamAdapter(std::shared_ptr<const NetworkStream> stream) : _stream(std::move(stream)) {}

    // The private base is reachable from outside through this reference alone, which is valid as
    // long as the adapter lives.
    const StreamMeta& getMeta() const override { return *this; }
    int getPosition() const override { return toInt32(_stream->position); }
    int getDuration() const override { return toInt32(_stream->duration); }
    int getWidth() const override { return _stream->width; }
    int getHeight() const override { return _stream->height; }

private:
    std::string getPlayerName() const override { return Runtime::current().config().applicationId; }
    std::string getPlayerVersion() const override { return Runtime::current().config().version; }
    int getScreenWidth() const override { return Runtime::current().device().width; }
    int getScreenHeight() const override { return Runtime::current().device().height; }

    // Shared, so the figures can still be read after the player has let go of its own reference.
    std::shared_ptr<const NetworkStream> _stream;
};

}  // namespace

// No stream gives no adapter. Test for that before handing the result to a sensor, whose reports
// dereference it.
std::shared_ptr<StreamAdapter> adaptStream(std::shared_ptr<const NetworkStream> stream) {
    return stream ? std::make_shared<NetworkStreamAdapter>(std::move(stream)) : nullptr;
}

}  // namespace platform::measurement
