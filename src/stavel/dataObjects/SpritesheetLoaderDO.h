#pragma once

#include "platform/core/EventDispatcher.h"
#include "stavel/dataObjects/SpritesheetObjectDO.h"

namespace vorlax {

/// One sprite sheet: where its files are and, once loaded, its image and frame table. The manager sends
/// "complete" or "error" on it for those who wait for this very sheet.
class SpritesheetLoaderDO : public EventDispatcher {
public:
    static constexpr std::string_view kRandomFrame = "random";

    struct Frame {
        std::string name;
        Rectangle area;
    };

    SpritesheetLoaderDO(std::string name, std::string imgUrlRequest, std::string jsonUrlRequest);

    const std::string& name() const { return _name; }
    const std::string& imgUrlRequest() const { return _imgUrlRequest; }
    const std::string& jsonUrlRequest() const { return _jsonUrlRequest; }

    /// Reads and decodes both files off the main thread. Neither callback runs after `purge`.
    void load(std::function<void()> onLoaded, std::function<void(const std::string& reason)> onFailed);
    bool isLoaded() const { return !_image.isEmpty(); }

    /// With `powTwo` the frame stands centred on the bottom edge of a bitmap whose sides are powers of two.
    SpritesheetObjectDO getObject(std::string_view frameName, bool powTwo, bool transparent, bool cache,
                                  bool generateMipMaps) const;
    void purge() { dispose(); }

    /// How many still need the sheet: one for each lease, and one for good if it was queued without a lease.
    int users = 0;

private:
    const Frame& findFrame(std::string_view frameName) const;
    void onDispose() override;

    std::string _name;
    std::string _imgUrlRequest;
    std::string _jsonUrlRequest;
    Bitmap _image;
    std::vector<Frame> _frames;
};

}  // namespace vorlax
