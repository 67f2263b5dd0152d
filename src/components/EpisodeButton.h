#pragma once

#include "Engine.h"
#include "platform/widgets/Button.h"

namespace vorlax {

struct EpisodeDO;

/// The pictures that all episode cards have in common.
struct EpisodeSkin {
    EpisodeSkin();

    Ref<Texture> locked;
    Ref<Texture> unlocked;
    Ref<Texture> highlight;
    Ref<Texture> tickHole;
    Ref<Texture> tick;
};

/// An episode's card: its air date while that is a day or more away, then its number in large, and once it
/// has been played the Zudoruzes won. A tap does nothing.
class EpisodeButton : public Button {
public:
    static constexpr int kEpisodesPerSeason = 10;

    EpisodeButton(const EpisodeDO& episodeDO, const EpisodeSkin& skin, double side, int season);

private:
    /// Centred across the card; `size` is in design pixels.
    Ref<Image> addText(const std::string& text, double size);
    void addAirDate(const EpisodeDO& episodeDO);
    void addInvitation(int number, double top, const Ref<Texture>& highlight);

    double _side;
};

}  // namespace vorlax
