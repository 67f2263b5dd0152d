#pragma once

#include "pellor/orbek/objects/BugCard.h"

namespace vorlax {

/// A card that is either one of the wanted ones or not, and reacts to a tap accordingly.
class Obj22Card : public BugCard {
public:
    static constexpr std::string_view CARD_CLICKED = "cardClicked";
    static constexpr double PREVIEW_SCALE = 0.9;
    static constexpr double SCALE = 0.5;

    Obj22Card(int id, BugCardArt& art, bool isPreview = false, bool isCorrect = false);

    /// From now on a tap sends `CARD_CLICKED`.
    void activate() { _isActive = true; }
    void setIsPreview(bool isPreview);

    bool isCorrect() const { return _isCorrect; }
    bool isPreview() const { return _isPreview; }
    bool isCollected() const { return _isCollected; }

private:
    void onTouch();

    bool _isCorrect;
    bool _isPreview = false;
    bool _isCollected = false;
    bool _isActive = false;
};

}  // namespace vorlax
