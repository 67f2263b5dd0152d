/*
 * Gives the pages their slide, their panel layout and their timed or sheet-dependent steps.
 * Everything visible hangs on _content, which starts one stage height up and is moved by animIn
 * and animOut. The layout helpers build on each other: the title bar sets the top of the panel,
 * and the boxes are cut from the panel, so they must be called in that order.
 */
#include "gpuStates/playSync/PlaySync_BasePage.h"

#include "components/DottedLine.h"
#include "components/TextBar.h"
#include "managers/OrbekManager.h"
#include "orbekAnims/OrbekAnim_UnDock.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kSlideInDelay = 0.5;
constexpr double kUndockSeconds = 1.5;
constexpr double kHolderGap = 5;
constexpr double kMargin = 10;
constexpr double kLowTitleShare = 0.4;

}  // namespace

PlaySync_BasePage::PlaySync_BasePage(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : _context(context), _bottomBar(bottomBar) {
    _content->y = -_stageHeight;
    _sheetUse.endWith(*this);
}

void PlaySync_BasePage::onReady() {
    VorlaxState::onReady();
    animIn();
}

void PlaySync_BasePage::animIn() {
    tween(_content, kSlideSeconds).y(0).delay(kSlideInDelay);
}

void PlaySync_BasePage::animOut(Callback func) {
    // Nothing of the page's own may overtake what is to follow.
    disposeAndClear(_handOn);
    // A page on its way out takes no more touches, so its buttons cannot act during the slide.
    _content->touchable = false;
    // A slide-in that is still waiting would take over when its delay ends.
    killTweensOf(_content);
    tween(_content, kSlideSeconds).y(-_stageHeight).onComplete(this, std::move(func));
}

double PlaySync_BasePage::topLimit() const {
    return _btnBar->bounds().bottom();
}

void PlaySync_BasePage::addTitleBar(const std::string& text, double top) {
    _titleBar = _content->add<TextBar>(text);
    _titleBar->setPosition(_usableArea.left(), top);
}

// Call it after addTitleBar if there is a title, or the panel will start at the icon row and run
// behind it. With a gap of 5, a title ending at 100 and the bottom bar at 500, the panel runs from
// 105 to 495.
void PlaySync_BasePage::addHolder() {
    const double gap = kHolderGap * _sf;
    const double top = (_titleBar ? _titleBar->bounds().bottom() : topLimit()) + gap;
    _holderIMG =
        panelImage("Holder1", {_usableArea.left(), top, _usableArea.width, _bottomBar.y - gap - top});
    // At index 0 the panel lies behind the title and whatever else was added before it.
    _content->addChildAt(_holderIMG, 0);
}

void PlaySync_BasePage::addLowPanel(const std::string& title) {
    addTitleBar(title, _stageHeight * kLowTitleShare);
    addHolder();
    _content->add<DottedLine>(holder());
}

Ref<TextField> PlaySync_BasePage::addText(const Rectangle& box, std::string text, double fontSize,
                                          Color color) {
    const auto field =
        textField(std::move(text), {.size = fontSize, .color = color, .shrinkToFit = true}, box);
    _content->addChild(field);
    return field;
}

Rectangle PlaySync_BasePage::innerArea() const {
    return holder().inflated(-kMargin * _sf, -kMargin * _sf);
}

// With a margin of 10 and a panel 400 wide at x 10, the box runs from 20 to 210, the panel's
// centre. The right box has the same width from the stage's centre, so the two meet there when the
// panel is centred on the stage.
Rectangle PlaySync_BasePage::leftBox() const {
    Rectangle box = innerArea();
    box.width = half(holder().width) - kMargin * _sf;
    return box;
}

Rectangle PlaySync_BasePage::rightBox() const {
    Rectangle box = leftBox();
    box.x = half(_stageWidth);
    return box;
}

void PlaySync_BasePage::borrowSheet(std::string_view name, Callback takePictures) {
    SheetLease::load(name, &_sheetUse, [this, takePictures = std::move(takePictures)] {
        takePictures();
        // The lease goes only after the pictures are taken, as they come from the sheet.
        _sheetUse.endDependents();
    });
}

void PlaySync_BasePage::handOnAfter(double seconds, Callback handOn) {
    // The timer is kept so that animOut can cancel it.
    _handOn = delayedCall(seconds, this, std::move(handOn));
}

void PlaySync_BasePage::undockBox() {
    OrbekManager::autoSpin = true;
    OrbekManager::animOutWalkway();
    OrbekManager::animOrbek<OrbekAnim_UnDock>(kUndockSeconds);
}

}  // namespace vorlax
