#pragma once

#include "components/Frame.h"

namespace vorlax {

/// The carousel's card: a world's frame in miniature, with its title and its stars or a padlock.
/// Its origin is the middle of its top edge.
class WorldCarouselHolder : public StateGpu {
public:
    /// The card's size, as a share of the stage's.
    static constexpr double kScale = 0.6;

    explicit WorldCarouselHolder(const Ref<WorldDO>& worldDO);

    void changeWorld(const Ref<WorldDO>& worldDO);
    /// Grows the frame until it fills the stage, then opens the world screen. False, with nothing done, when
    /// the world is not open yet.
    bool click();

private:
    bool isLocked() const;
    void addTitle(const Rectangle& area);
    Ref<Image> addBox(const Rectangle& box);
    void addStars(const Rectangle& box);
    void addPadlock(const Rectangle& box);
    void gotoWorld();

    Ref<WorldDO> _worldDO;
    Ref<Frame> _frame;
    Ref<Sprite> _content;
};

}  // namespace vorlax
