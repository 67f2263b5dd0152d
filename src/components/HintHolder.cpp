/*
 * Lays a hint's picture and its words side by side, both shrunk to their areas where needed and
 * centred in them.
 */
#include "components/HintHolder.h"

#include "components/Layout.h"
#include "dataObjects/HintDO.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kPictureShare = 0.4;
constexpr double kTextShare = 0.5;
constexpr double kTextGap = 5;
constexpr TextStyle kTextStyle{.size = 12, .hAlign = HAlign::Left};

}  // namespace

HintHolder::HintHolder(const Rectangle& rect, const HintDO& hintDO) {
    const Rectangle pictureArea{0, 0, rect.width * kPictureShare, rect.height};
    const Ref<Image> picture = sheetImage("hints", hintDO.imgName);
    picture->smoothing = Smoothing::Trilinear;
    shrinkToFit(*picture, pictureArea.width, pictureArea.height);
    centreIn(*picture, pictureArea);
    addChild(picture);

    // On a card 200 wide at a scale factor of 1, the picture has 0 to 80 and the text 85 to 185.
    const Rectangle textArea{pictureArea.right() + kTextGap * _sf, 0, rect.width * kTextShare, rect.height};
    const Ref<Image> words = wrappedTextImage(hintDO.text, kTextStyle, textArea.width);
    // Text that is too tall after wrapping is scaled down as a picture, with its line breaks kept.
    shrinkToFit(*words, textArea.width, textArea.height);
    centreIn(*words, textArea);
    addChild(words);
}

}  // namespace vorlax
