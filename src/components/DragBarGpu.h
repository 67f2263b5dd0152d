#pragma once

#include <optional>

#include "components/ButtonBar.h"
#include "platform/vector/Clip.h"

namespace vorlax {

/// Base of the pull-up panels: a titled bar along the bottom of a screen that, dragged or tapped, slides up
/// with its page below it while the screen behind darkens.
class DragBarGpu : public StateGpu {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";
    static constexpr double kSlideSeconds = 0.5;

    /// The symbol's child "center" marks the title's line. An `offScreen` panel starts below the screen, and
    /// leaves the screen when it is closed.
    DragBarGpu(classic::Clip barSymbol, ButtonBar& btnBar, const std::string& titleText = "",
               bool offScreen = false, bool defaultOpen = false);

    bool open() const { return _open; }
    void setOpen(bool open);

    /// Slides a hidden panel back into view, then takes touches and sends "open".
    void animIn(double seconds = kSlideSeconds);
    /// Stops taking touches, slides the bar off the screen and sends "close".
    void animOut(double seconds = kSlideSeconds);
    /// Pushes the whole panel down by the bar's height.
    void hide();
    /// Puts the bar back at the bottom.
    void show();
    /// Takes the panel off its screen and sends "close".
    void close();

    /// The bar.
    const Sprite& container() const { return *_container; }

protected:
    /// A subclass calls this first, and then finds `content` at the size of its page.
    void onReady() override;
    /// Runs once, when the panel has first slid all the way open.
    virtual void createPage() {}

    /// The page, which rides on the bar.
    Ref<Sprite> content;

private:
    struct Drag {
        int finger;
        Point start;
        double y;
        double lastStep = 0;
    };

    void addTitle(const std::string& titleText, double centreY);
    double closedY() const { return _stageHeight - _barHeight; }
    void followBar();
    void turnArrows(double radians);

    void setTakesTouches(bool takesTouches);
    void onTouch(TouchEvent& event);
    bool opensOnRelease(const Drag& drag, Point release) const;

    Ref<ButtonBar> _btnBar;
    Ref<Quad> _fader;
    Ref<Sprite> _container;
    Ref<Image> _leftArrow;
    Ref<Image> _rightArrow;
    double _barHeight;
    bool _offScreen;
    bool _defaultOpen;
    bool _open = false;
    bool _pageCreated = false;
    std::optional<Drag> _drag;
};

}  // namespace vorlax
