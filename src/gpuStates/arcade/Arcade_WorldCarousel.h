#pragma once

#include <optional>

#include "components/VorlaxState.h"

namespace vorlax {

class AchievementsBar;
class CarouselArrow;
class WorldCarouselHolder;
class WorldDO;

/// The arcade's first screen: a ring of world cards, one showing at a time.
class Arcade_WorldCarousel : public VorlaxState {
public:
    Arcade_WorldCarousel();

    /// Slides both arrows off the stage.
    void animArrows();
    /// Slides the Achievements panel off the bottom of the stage.
    void achievementsBarAnimOut();

private:
    /// The way round the ring, and the side from which the new card comes.
    enum Step { Previous = -1, Next = 1 };

    /// The one finger that the carousel follows.
    struct Grip {
        int finger;
        double startX;
        bool isDrag = false;
    };

    void onReady() override;
    void setWorld(const Ref<WorldDO>& world);
    void animIn();
    /// Brings the card back to its place, where it answers touches again.
    void settleCard(double seconds);

    /// What the gripping finger did to `object`, if anything. A finger takes hold only of a resting carousel.
    const Touch* follow(const TouchEvent& event, DisplayObject& object);
    void onCardTouch(TouchEvent& event);
    void onArrowTouch(const TouchEvent& event, CarouselArrow& arrow, Step direction);
    void dropCard(double fingerX);
    void step(Step direction);

    void enterShownWorld();
    void animOut();

    Ref<WorldDO> _shownWorld;
    Ref<WorldCarouselHolder> _card;
    Ref<CarouselArrow> _leftArrow;
    Ref<CarouselArrow> _rightArrow;
    Ref<AchievementsBar> _achievementsBar;
    Point _cardPlace;
    Point _cardSize;
    /// Touches count only while it does.
    bool _cardRests = false;
    std::optional<Grip> _grip;
};

}  // namespace vorlax
