/*
 * Loads a picture sheet, builds the popup from it and then fades it in. `onReady` takes a lease on
 * the sheet, and `show` runs when the load ends, well or badly. `addWords` comes before
 * `addPicture`, because the picture stands on the panel's top edge. The lease is given up once the
 * picture has been looked up, and `onShown` is called after the fade.
 */
#include "components/VorlaxiPopup.h"

#include "G.h"
#include "platform/scene/TextField.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/utils/NineGridClassic.h"

namespace vorlax {
namespace {

constexpr std::string_view kSheet = "vorlaxis";
constexpr double kWaitSeconds = 0.5;
constexpr double kBackdropAlpha = 0.9;
constexpr double kMargin = 15;
constexpr double kPanelHeight = 70;
constexpr Point kTextInset{15, 10};
constexpr double kTextSize = 14;

}  // namespace

VorlaxiPopup::VorlaxiPopup(VorlaxiDO line, bool hasBackdrop, std::function<void(Sprite*)> onShown)
    : _line(std::move(line)), _hasBackdrop(hasBackdrop), _onShown(std::move(onShown)) {
    alpha = 0;
}

void VorlaxiPopup::onReady() {
    StateGpu::onReady();
    _sheetUse.endWith(*this);
    // Screens wait for the popup, so it goes ahead even if the sheet fails.
    const auto goOn = [this] { show(); };
    SheetLease::load(kSheet, &_sheetUse, goOn, 0, goOn);
}

void VorlaxiPopup::show() {
    if (_hasBackdrop) add<Quad>(_stageWidth, _stageHeight, 0x000000)->alpha = kBackdropAlpha;
    const Ref<Sprite> content = add<Sprite>();
    addPicture(*content, addWords(*content));
    // The content reaches upwards from its origin, so its bottom edge goes half its height below
    // the middle. At 300 high on a stage of 480, it spans 90 to 390.
    content->y = half(_stageHeight) + half(content->height());
    _sheetUse.dispose();

    // The screen may have added more while the sheet was loading.
    parent()->setChildIndex(this, parent()->numChildren() - 1);
    tween(this, kFadeSeconds).alpha(1).delay(kWaitSeconds).onComplete(this, [this] { _onShown(this); });
}

double VorlaxiPopup::addWords(Sprite& content) {
    const auto panel = content.add<Image>(
        NineGridClassic::texture("Holder1", _stageWidth - 2 * kMargin * _sf, kPanelHeight * _sf));
    panel->setPosition(centred(_stageWidth, panel->width()), -panel->height());

    const Point inset = kTextInset * _sf;
    const auto words = content.add<TextField>(panel->width() - 2 * inset.x, panel->height() - 2 * inset.y,
                                              _line.text, G::font1Medium, kTextSize * _sf, 0xFFFFFF);
    words->setPosition(panel->position() + inset);
    return panel->y;
}

void VorlaxiPopup::addPicture(Sprite& content, double floor) {
    Ref<Image> picture;
    try {
        picture = sheetImage(kSheet, _line.imgName);
    } catch (const std::exception& error) {
        // Without its picture the popup still shows the words.
        return logError("[ VorlaxiPopup ] ", error.what());
    }
    // `floor` is negative, as the panel's top lies above the origin. With a stage of 480 at scale
    // 1 it is -70, which leaves 480 - 30 - 70 = 380 and a margin of 15 at each end.
    const double headroom = _stageHeight - 2 * kMargin * _sf + floor;
    if (picture->height() > headroom) picture->scaleToHeight(headroom);
    picture->setPosition(centred(_stageWidth, picture->width()), floor - picture->height());
    content.addChild(picture);
}

}  // namespace vorlax
