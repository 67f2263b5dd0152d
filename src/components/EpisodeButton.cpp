/*
 * Builds one of three faces for an episode's card, chosen by whether the episode is on air and
 * whether its ticks have been banked: the air date, a large number as an invitation, or the ticks
 * won. The parts are laid out once, in the constructor, from the card's side and the scale factor.
 */
#include "components/EpisodeButton.h"

#include "G.h"
#include "components/EpisodeTickHolder.h"
#include "components/Layout.h"
#include "dataObjects/EpisodeDO.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kTextSize = 10;
constexpr double kNumberSize = 30;
constexpr double kInset = 20;
constexpr double kNumberGap = 8;
constexpr double kDateMargin = 15;
constexpr double kHighlightMargin = 17;
constexpr double kHighlightShare = 0.6;
constexpr Point kHolesPlace{20, 40};

}  // namespace

EpisodeSkin::EpisodeSkin()
    : locked(sheetTexture("common", "episodeBtnLOCKED.png")),
      unlocked(sheetTexture("common", "episodeBtnUNLOCKED.png")),
      highlight(sheetTexture("common", "episodeBtnHighlight.jpg")),
      tickHole(sheetTexture("common", "progressSlot.png")),
      tick(sheetTexture("common", "zudoruz.jpg")) {}

EpisodeButton::EpisodeButton(const EpisodeDO& episodeDO, const EpisodeSkin& skin, double side, int season)
    : _side(side) {
    const bool isOnAir = episodeDO.isWithinADay();
    const bool awaitsPlay = isOnAir && episodeDO.ticks == EpisodeDO::kNeverBanked;
    // Ids run on across the seasons: id 23 in season 3 is episode 3.
    const int number = episodeDO.id - (season - 1) * kEpisodesPerSeason;

    const auto plate = make<Image>(isOnAir ? skin.unlocked : skin.locked);
    plate->smoothing = Smoothing::Trilinear;
    plate->scaleToWidth(side);
    setDefaultSkin(plate);

    // The number is left out here when addInvitation shows it in large.
    const auto heading = addText(awaitsPlay ? "EPISODE" : concat("EPISODE ", number), kTextSize);
    heading->y = toInt32(kInset * G::scaleFactor);
    if (!isOnAir) {
        addAirDate(episodeDO);
    } else if (awaitsPlay) {
        // The heading's bottom is read after its y is set, since the large number hangs from it.
        addInvitation(number, heading->bounds().bottom(), skin.highlight);
    } else {
        add<EpisodeTickHolder>(episodeDO.ticks, skin.tickHole, skin.tick)
            ->setPosition(kHolesPlace * G::scaleFactor);
    }
}

Ref<Image> EpisodeButton::addText(const std::string& text, double size) {
    const auto image = textImage(text, {.size = size});
    image->x = centred(_side, image->width());
    addChild(image);
    return image;
}

void EpisodeButton::addAirDate(const EpisodeDO& episodeDO) {
    const std::tm date = episodeDO.date();
    // std::tm counts months from 0 and years from 1900, so day 5, month 2, year 113 reads
    // 5/3/2013.
    const auto text =
        addText(concat(date.tm_mday, "/", date.tm_mon + 1, "/", date.tm_year + 1900), kTextSize);
    text->y = toInt32(_side - kDateMargin * G::scaleFactor - text->height());
}

void EpisodeButton::addInvitation(int number, double top, const Ref<Texture>& highlight) {
    addText(std::to_string(number), kNumberSize)->y = toInt32(top + kNumberGap * G::scaleFactor);
    const auto line = add<Image>(highlight);
    line->scaleToWidth(kHighlightShare * _side);
    // Measured up from the card's bottom edge, so the line has to be scaled before its height is
    // read.
    line->setPosition(kInset * G::scaleFactor, _side - kHighlightMargin * G::scaleFactor - line->height());
}

}  // namespace vorlax
