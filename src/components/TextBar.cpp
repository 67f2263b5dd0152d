/*
 * Sizes a frame from a picture of the text and puts the text over it. Both kinds of bar share the
 * protected constructor and differ in how the picture is made.
 */
#include "components/TextBar.h"

#include "G.h"
#include "components/Layout.h"

namespace vorlax {
namespace {

constexpr double kTextPadding = 7;
constexpr TextStyle kTitleStyle{.size = 16};
constexpr TextStyle kWrappedStyle{.size = 12};
constexpr double kWrapMargins = 30;
constexpr double kBackingAlpha = 0.8;

}  // namespace

TextBar::TextBar(std::string text) : TextBar(textImage(std::move(text), kTitleStyle)) {}

TextBar::TextBar(const Ref<Image>& text) {
    const double padding = toInt32(kTextPadding * _sf);
    // Moved before the frame is measured, so that the frame's corner lands on the origin.
    text->setPosition(padding, padding);
    addChild(panelImage("Holder1", text->bounds().inflated(padding, padding)));
    addChild(text);
}

VorlaxTextBar::VorlaxTextBar(std::string text)
    : TextBar(
          wrappedTextImage(std::move(text), kWrappedStyle, G::stageWidth - kWrapMargins * G::scaleFactor)) {
    const auto backing = make<Quad>(width(), height(), 0x000000);
    backing->alpha = kBackingAlpha;
    addChildAt(backing, 0);
}

}  // namespace vorlax
