#pragma once

#include "components/DragBarGpu.h"

namespace vorlax {

/// The pull-up panel of the main menu and the carousel, which shows how the player stands with the show.
class AchievementsBar : public DragBarGpu {
public:
    explicit AchievementsBar(ButtonBar& btnBar);

    /// Replaces the page with a new `View`, which is built from the height that it may use.
    template <class View>
    void changeState() {
        disposeAndClear(_view);
        _view = content->add<View>(_pageHeight);
        _view->y = kPageTop;
    }

private:
    /// The page area's top lies this far under the bar.
    static constexpr double kPageTop = 5;

    void onReady() override;

    Ref<StateGpu> _view;
    double _pageHeight = 0;
};

}  // namespace vorlax
