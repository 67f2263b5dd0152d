/*
 * Makes the texts, panels and invisible areas that screens are built from, and fits or centres
 * objects in boxes. Text takes two routes: as a drawing turned into a texture, starting from
 * `classicText`, or as a live field with a fixed box. Both multiply the design size by
 * `G::scaleFactor` and share `applyLayout`, so a new layout property has to be added there to
 * reach both.
 */
#include "components/Layout.h"

#include "G.h"
#include "stavel/utils/NineGridClassic.h"

namespace vorlax {
namespace {

void applyLayout(const TextStyle& style, TextFormat& format) {
    format.hAlign = style.hAlign;
    format.vAlign = style.vAlign;
    format.shrinkToFit = style.shrinkToFit;
}

}  // namespace

classic::TextField classicText(std::string text, const TextStyle& style) {
    classic::TextField field(std::move(text), G::font1Medium, style.size * G::scaleFactor, style.color);
    applyLayout(style, field.format);
    return field;
}

Ref<Image> textImage(std::string text, const TextStyle& style) {
    return make<Image>(Texture::fromRecipe(classic::drawingOf(classicText(std::move(text), style))));
}

Ref<Image> wrappedTextImage(std::string text, const TextStyle& style, double width) {
    classic::TextField field = classicText(std::move(text), style);
    // The height follows the text, so there is nothing to shrink to.
    field.format.shrinkToFit = false;
    field.wrapTo(width);
    return make<Image>(Texture::fromRecipe(classic::drawingOf(std::move(field))));
}

Ref<TextField> textField(std::string text, const TextStyle& style, const Rectangle& box) {
    auto field = make<TextField>(box.width, box.height, std::move(text), G::font1Medium,
                                 style.size * G::scaleFactor, style.color);
    applyLayout(style, field->format);
    // Between two pixels, the letters would blur.
    field->setPosition(std::round(box.x), std::round(box.y));
    return field;
}

Ref<Image> panelImage(std::string_view symbol, const Rectangle& box) {
    auto panel = make<Image>(NineGridClassic::texture(symbol, box.width, box.height));
    panel->setPosition(box.x, box.y);
    return panel;
}

Ref<Quad> invisibleQuad(const Rectangle& box) {
    auto quad = make<Quad>(box.width, box.height);
    quad->setPosition(box.x, box.y);
    quad->alpha = 0;
    return quad;
}

// Works in two steps: 200 x 100 into 50 x 40 becomes 80 x 40, then 50 x 25. The second step can
// only make the object smaller, so the height still fits.
void shrinkToFit(DisplayObject& object, double width, double height) {
    if (object.height() > height) object.scaleToHeight(height);
    if (object.width() > width) object.scaleToWidth(width);
}

// Moves by the distance between the wanted and the present bounds, so the pivot needs no special
// care. With a box at 10 that is 100 wide and bounds at 30 that are 20 wide, the target is 10 + 40
// = 50 and x grows by 20.
void centreAcross(DisplayObject& object, const Rectangle& box) {
    const Rectangle bounds = object.bounds();
    object.x += box.x + centred(box.width, bounds.width) - bounds.x;
}

void centreDown(DisplayObject& object, const Rectangle& box) {
    const Rectangle bounds = object.bounds();
    object.y += box.y + centred(box.height, bounds.height) - bounds.y;
}

void centreIn(DisplayObject& object, const Rectangle& box) {
    centreAcross(object, box);
    centreDown(object, box);
}

}  // namespace vorlax
