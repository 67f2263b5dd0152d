/*
 * Adapts a PlayerDelegate to the two interfaces the sensor reads, one for playback and one for the
 * player's description. Getters ask the player at the time of the call and cache nothing, so the
 * sensor sees its current values.
 */
#pragma once

#include "kestrix/interfaces/PlayerDelegate.h"
#include "platform/measurement/StreamAdapter.h"

namespace vorlax::kestrix {

/// A player, as the streaming sensor reads its name and screen.
class SpringMeta : public platform::measurement::StreamMeta {
public:
    // The player must not be null, since the getters use it unchecked.
    // SpringDelegate::setPlayerDelegate tests for null before it builds an adapter.
    explicit SpringMeta(std::shared_ptr<const PlayerDelegate> player) : _player(std::move(player)) {}

    std::string getPlayerName() const override { return _player->getPlayerName(); }
    std::string getPlayerVersion() const override { return _player->getPlayerVersion(); }
    int getScreenWidth() const override { return _player->getWidth(); }
    int getScreenHeight() const override { return _player->getHeight(); }

private:
    std::shared_ptr<const PlayerDelegate> _player;
};

/// A player, as the streaming sensor reads its playback.
class SpringPlayerDelegate : public platform::measurement::StreamAdapter {
public:
    explicit SpringPlayerDelegate(const std::shared_ptr<const PlayerDelegate>& player)
        : _player(player), _meta(player) {}

    // The reference is to a member, so it is valid only while this adapter lives.
    const SpringMeta& getMeta() const override { return _meta; }
    int getPosition() const override { return _player->getPosition(); }
    int getDuration() const override { return _player->getDuration(); }
    int getWidth() const override { return _player->getWidth(); }
    int getHeight() const override { return _player->getHeight(); }

private:
    std::shared_ptr<const PlayerDelegate> _player;
    SpringMeta _meta;
};

}  // namespace vorlax::kestrix
