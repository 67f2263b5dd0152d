/*
 * Draws a shaded band across the stage and fills each half with the same kind of group: an icon, a
 * caption to its right, and a boxed count under the caption. A group is built from its own origin,
 * measured, and then moved to the middle of its half. The counts are read once, when the bar is
 * made.
 */
#include "components/EpisodesInfoBar.h"

#include "components/Layout.h"
#include "managers/EpisodeManager.h"

namespace vorlax {
namespace {

constexpr double kHeight = 60;
constexpr double kCounterHeight = 0.7 * kHeight;
constexpr double kLabelHeight = 0.4 * kCounterHeight;
constexpr double kBoxHeight = kCounterHeight - kLabelHeight;
constexpr double kGap = 10;
constexpr double kLabelSize = 12;
constexpr double kCountSize = 16;
constexpr double kCountPadding = 3;
constexpr Color kTopColor = 0x363636;
constexpr Color kBottomColor = 0x2F2F2F;
constexpr Color kTextColor = 0xEAD23D;

Ref<TextField> fittedText(const std::string& text, double size, const Rectangle& box) {
    const auto field = textField(text, {.size = size, .color = kTextColor, .shrinkToFit = true}, box);
    // Kept on one line, so that a long text shrinks instead of breaking.
    field->format.wordWrap = false;
    return field;
}

}  // namespace

EpisodesInfoBar::EpisodesInfoBar(const Ref<Texture>& zudoruzTex, const Ref<Texture>& powerupTex) {
    const auto band = add<Quad>(_stageWidth, kHeight * _sf, kTopColor);
    // Vertices 2 and 3 are the lower corners, so the colour runs from top to bottom.
    for (const int corner : {2, 3}) band->setVertexColor(corner, kBottomColor);
    // The left label keeps clear of the middle of the bar; the right one may run to the stage's edge.
    addCounter(0, zudoruzTex, "Zudoruzes earned", EpisodeManager::zudoruzCount(), kGap);
    addCounter(half(_stageWidth), powerupTex, "Power-ups available", EpisodeManager::powerupCount(), 0);
}

void EpisodesInfoBar::addCounter(double left, const Ref<Texture>& picture, const std::string& label,
                                 int count, double labelMargin) {
    const auto counter = add<Sprite>();
    const auto icon = counter->add<Image>(picture);
    icon->smoothing = Smoothing::Trilinear;
    icon->scaleToHeight(kCounterHeight * _sf);

    const double textLeft = toInt32(icon->width() + kGap * _sf);
    const auto caption =
        fittedText(label, kLabelSize,
                   {textLeft, 0, half(_stageWidth) - textLeft - labelMargin * _sf, kLabelHeight * _sf});
    caption->format.hAlign = HAlign::Left;
    counter->addChild(caption);

    // As wide as the caption's drawn text, not its field, so the box ends where the words end.
    const Rectangle box{textLeft, std::round(caption->height()), caption->textBounds().width,
                        kBoxHeight * _sf};
    counter->addChild(panelImage("Holder2", box));
    const double padding = kCountPadding * _sf;
    const Rectangle countBox{box.x, box.y + padding, box.width, box.height - padding};
    counter->addChild(fittedText(std::to_string(count), kCountSize, countBox));

    // The icon starts at 0, so the box's right edge is the width of the group: 300 in a half of
    // 400 leaves 50 on either side.
    counter->setPosition(left + centred(half(_stageWidth), box.right()),
                         centred(kHeight * _sf, icon->height()));
}

}  // namespace vorlax
