#pragma once

#include "components/Layout.h"
#include "stavel/core/StateGpu.h"

namespace vorlax {

class PlayAlong_Main;

/// Base of the play-along pages. A page lays itself out in its constructor, from its own top left corner; the
/// page manager moves it.
class PlayAlong_BasePage : public StateGpu {
public:
    PlayAlong_BasePage(PlayAlong_Main& main, double width, double height);

    /// Runs when the page has slid in, and again when it has slid out for a game.
    virtual void animFinished() {}

protected:
    void addTitleBar(const std::string& text, double yPos = 0);
    /// Adds the panel, from the title bar or the page's top down to its bottom.
    void addHolder();
    /// `dialState` is one of the `StatusDial` states.
    void showStatus(std::string_view dialState, std::string infoText);

    // The panel's two halves, within its margin.
    Rectangle leftBox() const;
    Rectangle rightBox() const;

    PlayAlong_Main& _main;
    const Rectangle _area;
    /// The current level when the page was built; 0 before the first.
    const int _level;
    Rectangle _holder;

private:
    Ref<DisplayObject> _titleBar;
};

}  // namespace vorlax
