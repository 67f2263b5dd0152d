#pragma once

// What every screen is put together from: texts, panels, and ways to place them. Boxes are in pixels.

#include <string>
#include <string_view>

#include "Engine.h"
#include "platform/scene/TextField.h"
#include "platform/vector/TextField.h"

namespace vorlax {

/// How a text in the UI font looks.
struct TextStyle {
    /// The design size, which is multiplied by `G::scaleFactor`.
    double size = 12;
    Color color = 0xFFFFFF;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool shrinkToFit = false;
};

/// One line of exactly its own size, to be drawn into a bitmap with other art.
classic::TextField classicText(std::string text, const TextStyle& style);
/// A picture of one line, of exactly its size.
Ref<Image> textImage(std::string text, const TextStyle& style);
/// A picture of a text wrapped to `width`, as high as it needs.
Ref<Image> wrappedTextImage(std::string text, const TextStyle& style, double width);
/// Live text, wrapped, placed on `box`.
Ref<TextField> textField(std::string text, const TextStyle& style, const Rectangle& box);

/// A nine-slice panel of the library "ui", such as "Holder1", placed on `box`.
Ref<Image> panelImage(std::string_view symbol, const Rectangle& box);
/// Counts in its parent's bounds and takes touches, but cannot be seen.
Ref<Quad> invisibleQuad(const Rectangle& box);

/// Scales the object down, in proportion, if it is wider or taller than that.
void shrinkToFit(DisplayObject& object, double width, double height);

// These move an object so that its bounds are centred on a box of its parent, by integer halves.

void centreAcross(DisplayObject& object, const Rectangle& box);
void centreDown(DisplayObject& object, const Rectangle& box);
void centreIn(DisplayObject& object, const Rectangle& box);

}  // namespace vorlax
