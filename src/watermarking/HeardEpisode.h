#pragma once

// What ties the programme that the detector hears to the episode being played. One visit's games and tally
// belong to one episode.

namespace vorlax {

/// For a first sync: starts the tally of the episode heard, unless it is running. When there is no such
/// episode, or another one's tally is running, it returns to the main menu and gives false.
bool adoptHeardEpisode();

/// Whether the episode heard is the one being played, and has a game for that level.
bool isLevelOfHeardEpisode(int level);

}  // namespace vorlax
