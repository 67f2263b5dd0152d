#pragma once

#include <string>

namespace vorlax::kestrix {

/// What a media player tells those who follow it.
class PlayerDelegate {
public:
    virtual ~PlayerDelegate() = default;

    virtual int getPosition() const = 0;
    virtual int getDuration() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual std::string getPlayerName() const = 0;
    virtual std::string getPlayerVersion() const = 0;
};

}  // namespace vorlax::kestrix
