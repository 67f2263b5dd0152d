#pragma once

#include <functional>

#include "components/Layout.h"
#include "components/VorlaxState.h"
#include "gpuStates/playSync/PlaySync_BottomBar.h"

namespace vorlax {

class PlaySync_Main;

/// Base of the pages of the play-with-the-show screen.
///
/// A page lays itself out in its constructor, in stage coordinates. Its content waits above the stage, and
/// slides down once the page is added.
class PlaySync_BasePage : public VorlaxState {
public:
    using Callback = std::function<void()>;

    PlaySync_BasePage(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

    /// Slides the content out and then calls `func`. Whatever was to follow an earlier slide never runs.
    void animOut(Callback func);

protected:
    static constexpr Color kWhite = 0xFFFFFF;
    static constexpr Color kGold = 0xFFE87B;

    void onReady() override;
    virtual void animIn();

    /// The bottom edge of the icon row, below which a page may draw.
    double topLimit() const;
    void addTitleBar(const std::string& text, double top);
    /// Adds the panel, from the title bar or the icon row down to the bottom bar.
    void addHolder();
    /// A title and a divided panel that leave the upper part of the stage to the 3D box.
    void addLowPanel(const std::string& title);
    /// Adds centred text that shrinks to fit its box. `fontSize` is a design size.
    Ref<TextField> addText(const Rectangle& box, std::string text, double fontSize, Color color = kWhite);

    // The panel, what lies within its margin, and the two halves of that.
    Rectangle holder() const { return _holderIMG->bounds(); }
    Rectangle innerArea() const;
    Rectangle leftBox() const;
    Rectangle rightBox() const;

    /// Loads a sheet, lets `takePictures` use it and gives it back; unless the page has gone by then.
    void borrowSheet(std::string_view name, Callback takePictures);
    /// Calls `handOn` after that time, unless the screen has sent the page away by then.
    void handOnAfter(double seconds, Callback handOn);
    /// Sets the 3D box afloat and spinning again.
    static void undockBox();

    PlaySync_Main& _context;
    PlaySync_BottomBar& _bottomBar;
    Ref<Image> _holderIMG;

private:
    Ref<DisplayObject> _titleBar;
    Ref<Tween> _handOn;
    Object _sheetUse;
};

}  // namespace vorlax
