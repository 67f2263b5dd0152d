/*
 * Draws numbered steps on a vector canvas and turns that into the bitmap behind one image.
 * `addStep` works out each row's place from its number alone, so the rows keep the same distance
 * however tall their text is.
 */
#include "components/StepList.h"

#include "G.h"
#include "components/Layout.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"

namespace vorlax {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr double kRingRadius = 12;
constexpr double kRingHoleRadius = 11;
constexpr double kRowGap = 5;
constexpr double kNumberSize = 15;
constexpr double kTextSize = 13;
constexpr double kTextGap = 10;
// In pixels at any scale.
constexpr double kNumberNudge = 2;
constexpr double kSpareHeight = 2;

void addStep(classic::Sprite& list, int number, const std::string& words) {
    const double sf = G::scaleFactor;
    const double radius = kRingRadius * sf;
    // At scale 1 the rows are 29 apart, so step 3 is centred at 12 + 2 * 29 = 70.
    const Point centre{radius, radius + (number - 1) * (2 * radius + kRowGap * sf)};

    auto& ring = list.addChild(classic::Shape(kWhite));
    ring.drawCircle(centre, radius);
    ring.drawCircle(centre, kRingHoleRadius * sf);

    auto& digit = list.addChild(classicText(concat(number), {.size = kNumberSize}));
    digit.x = centre.x - half(digit.width()) - kNumberNudge;
    digit.y = centre.y - half(digit.height());

    auto& text = list.addChild(classicText(words, {.size = kTextSize}));
    text.x = 2 * radius + kTextGap * sf;
    text.y = centre.y - half(text.height());
}

Bitmap drawSteps(const std::vector<std::string>& steps) {
    classic::Sprite list;
    int number = 0;
    for (const std::string& words : steps) addStep(list, ++number, words);
    // The width is rounded up so that a fraction of a pixel is not cut off the longest row.
    Bitmap picture(std::ceil(list.width()), list.height() + kSpareHeight);
    list.drawInto(picture);
    return picture;
}

}  // namespace

// The recipe owns a copy of the steps, as the caller's list may be gone when it runs.
StepList::StepList(const std::vector<std::string>& steps)
    : Image(Texture::fromRecipe([steps] { return drawSteps(steps); })) {}

}  // namespace vorlax
