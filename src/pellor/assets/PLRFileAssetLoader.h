#pragma once

#include <map>
#include <vector>

#include "pellor/assets/IPLRAssetLoader.h"

namespace vorlax {

/// Reads a set from its folder. Pictures and models are decoded in the background; with none of them,
/// "complete" comes inside `start`. An empty folder, or one with a broken file, never completes.
class PLRFileAssetLoader : public IPLRAssetLoader {
public:
    void load(const std::string& id) override;
    void start() override;
    PLRAsset* getAsset(const std::string& name) override;
    std::string pathOf(const std::string& name) const override { return _path + name; }

private:
    void read(const std::string& name);
    void decode(const std::string& name, std::function<PLRAsset()> decoder);

    std::string _path;
    std::vector<std::string> _queue;
    std::map<std::string, PLRAsset> _assets;
    int _pending = 0;
};

}  // namespace vorlax
