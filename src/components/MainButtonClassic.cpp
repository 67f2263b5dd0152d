/*
 * Composes one button face from library symbols. The ornaments go in first because their width
 * decides how much is left for the base, and the base in turn decides the room for the label.
 */
#include "components/MainButtonClassic.h"

#include "G.h"
#include "platform/core/Numbers.h"
#include "platform/vector/Picture.h"
#include "platform/vector/TextField.h"
#include "stavel/managers/display/SymbolAssetsManager.h"
#include "stavel/utils/Bitmap9Grid.h"

namespace vorlax {
namespace {

constexpr double kOrnamentShare = 0.7;
constexpr double kLabelSlack = 4;

}  // namespace

MainButtonClassic::MainButtonClassic(int frame, double width, double height, std::string label,
                                     Color labelColor, double labelSize) {
    const double ornamentWidth = addOrnaments(width, height);

    classic::Clip base = SymbolAssetsManager::getMC("buttons", "ButtonBase1" + G::scaleFactorString);
    base.gotoAndStop(frame);
    _skinSprite = &addChild(Bitmap9Grid::sliceMarked(base));
    // With a width of 300 and ornaments 40 wide, the base covers 40 to 260.
    _skinSprite->setWidth(width - 2 * ornamentWidth);
    _skinSprite->setHeight(height);
    _skinSprite->x = ornamentWidth;

    // The margin beside the grid's middle cell: for a base 100 wide with a middle of 60 it is 20.
    // The label's width leaves out both margins.
    const double inset = half(base.width() - _skinSprite->grid().width);
    auto& text = addChild(classic::TextField(std::move(label), G::font1Medium, labelSize, labelColor));
    text.setWidth(_skinSprite->width() - 2 * inset);
    // Taken before shrinking is switched on, from the label at its given size.
    text.setHeight(text.textHeight() + kLabelSlack * G::scaleFactor);
    text.format.shrinkToFit = true;
    text.x = centred(width, text.width());
    text.y = centred(height, text.height());
}

double MainButtonClassic::addOrnaments(double width, double height) {
    classic::Picture ornament(
        SymbolAssetsManager::getBitmap("buttons", "ButtonAccent1" + G::scaleFactorString));
    ornament.scaleToHeight(kOrnamentShare * height);
    ornament.y = centred(height, ornament.height());
    addChild(ornament);

    // Flipped, the picture extends leftwards from its x, so `width` lines it up with the right
    // edge.
    ornament.scaleX = -ornament.scaleX;
    ornament.x = width;
    return addChild(std::move(ornament)).width();
}

}  // namespace vorlax
