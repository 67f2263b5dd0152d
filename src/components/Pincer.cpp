/*
 * Draws a pincer across `maxWidth` from one claw picture used three times: as the left claw,
 * mirrored as the right one, and with a narrow band of it stretched into the bar between.
 */
#include "components/Pincer.h"

#include <algorithm>

namespace vorlax {
namespace {

/// The band of the claw's picture that is plain bar, in texture coordinates.
constexpr double kBarLeft = 0.8;
constexpr double kBarRight = 0.9;

}  // namespace

Pincer::Pincer(const Ref<Texture>& texture, double maxWidth, Color color, bool invertY) {
    // Both claws must fit: a picture 100 wide in a width of 150 is scaled by 0.75 and leaves no
    // bar, while in 300 it stays 100 wide and so is the bar.
    const double scale = std::min(1.0, maxWidth / (2 * texture->width()));
    const double clawWidth = texture->width() * scale;
    const auto addPiece = [&](double left, double width) {
        const auto piece = add<Image>(texture);
        piece->setColor(color);
        piece->smoothing = Smoothing::Trilinear;
        piece->x = left;
        piece->scaleX = width / texture->width();
        piece->scaleY = invertY ? -scale : scale;
        // The flip is about the middle, so an inverted pincer's y is its middle, not its top.
        if (invertY) piece->pivotY = half(texture->height());
        return piece;
    };
    addPiece(0, clawWidth);
    // The negative width gives a negative scale, so this claw runs leftwards from the right edge.
    addPiece(maxWidth, -clawWidth);

    const auto bar = addPiece(clawWidth, maxWidth - 2 * clawWidth);
    bar->setTexCoords(0, {kBarLeft, 0});
    bar->setTexCoords(1, {kBarRight, 0});
    bar->setTexCoords(2, {kBarLeft, 1});
    bar->setTexCoords(3, {kBarRight, 1});
}

}  // namespace vorlax
