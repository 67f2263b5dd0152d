/*
 * Builds a page with a title picture across the top, a scrolling introduction on the left and a
 * column of credits on the right. The panel, the close button and the flight of the orbek start at
 * once, while everything drawn from the page's own sheet waits for addMainContent(). That method
 * cuts the panel into two columns, and each piece in them is placed from the lower edge of the one
 * above. Nothing is measured again later, so the order of these calls is also the layout.
 */
#include "gpuStates/About.h"

#include "G.h"
#include "components/Layout.h"
#include "components/ScreenButton.h"
#include "gpuStates/MainMenu.h"
#include "managers/OrbekManager.h"
#include "orbekAnims/OrbekAnim_DockArcade.h"
#include "orbekAnims/OrbekAnim_WarpSpeed.h"
#include "platform/widgets/ScrollContainer.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/SpritesheetManager.h"

namespace vorlax {
namespace {

constexpr std::string_view kSheet = "about";

constexpr const char* kTitle = "Welcome to the Vorlax App";
constexpr const char* kIntroduction =
    "Vorlax has whisked a team of kids into deep space!\n"
    "Rescue them and win their ticket home.\n"
    "\n"
    "Play seven games along with the show on NUVO, live on TV or on catch-up.\n"
    "Can't wait? Choose \"Levels of Vorlax\" and play the games on their own, right now.\n"
    "Every time you beat Vorlax, you win a Zudoruz.\n"
    "Your Zudoruzes turn into power-ups that you can use in the Levels of Vorlax.\n"
    "\n"
    "Vorlax says you can't beat him. Dare you try?";

constexpr double kInset = 10;
constexpr double kHeadingSize = 12;
constexpr double kBodySize = 10;
constexpr double kLineHeight = 14;
constexpr double kBoxMoveSeconds = 1;

constexpr double kCloseBorder = 10;
constexpr double kCrossShare = 0.75;
constexpr Color kCrossTint = 0xFFE87B;

// Shares of the panel.
constexpr double kGameLogoHeight = 0.2;
constexpr double kTextColumnWidth = 0.6;

// Shares of the credits column, and of a logo's cell.
constexpr double kMakersHeight = 0.6;
constexpr double kWatermarkHeight = 0.2;
// Each pair holds a share of the width, then a share of the height.
constexpr Point kSmallLogo{0.7, 0.4};
constexpr Point kLargeLogo{1, 0.8};
constexpr double kWatermarkLogoGap = 3;

// Takes the place and width from `area` but not its height, which is one scaled text line. Callers
// therefore pass a height of 0. Text too wide for the area is shrunk to stay on its line.
Ref<TextField> oneLine(const char* text, double size, const Rectangle& area) {
    return textField(text, {.size = size, .hAlign = HAlign::Left, .shrinkToFit = true},
                     {area.x, area.y, area.width, kLineHeight * G::scaleFactor});
}

}  // namespace

void About::onReady() {
    VorlaxState::onReady();
    GameAudio::announce(GameAudio::about);
    const Ref<Image> panel = panelImage("Holder1", _usableArea);
    panel->touchable = false;
    _content->addChild(panel);

    // Queued by name, the sheet outlasts the lease and is there at once on later visits.
    SpritesheetManager::addSpritesheets(SpritesheetManager::entries(kSheet));
    SheetLease::load(kSheet, this, [this] { addMainContent(); });
    // Does not wait for the sheet above, as its picture comes from "common", so the page can be
    // left while the rest is still loading.
    addCloseButton();

    // The two moves run one after the other, a second each: docking starts from the callback of
    // the warp, once automatic spinning is off.
    OrbekManager::animOrbek<OrbekAnim_WarpSpeed>(kBoxMoveSeconds, this, [] {
        OrbekManager::autoSpin = false;
        OrbekManager::animOrbek<OrbekAnim_DockArcade>(kBoxMoveSeconds);
    });
}

void About::addCloseButton() {
    // The touch square is larger than the picture in it. With a button size of 40 and a scale of
    // 2, the square is 60 wide and the cross 30, which leaves 15 on each side.
    const double side = G::qelButtonSize + kCloseBorder * _sf;
    const Rectangle square{0, 0, side, side};
    const Ref<Image> cross = sheetImage("common", "levelFailed.png");
    cross->setWidth(kCrossShare * G::qelButtonSize);
    cross->setHeight(kCrossShare * G::qelButtonSize);
    cross->setColor(kCrossTint);
    centreIn(*cross, square);

    const auto skin = make<Sprite>();
    // Gives the skin the full size of the square, so that touches beside the cross count too.
    skin->addChild(invisibleQuad(square));
    skin->addChild(cross);

    const auto button = add<ScreenButton>([this] { onCloseClicked(); });
    button->name = "CLOSE_BTN";
    button->setDefaultSkin(skin);
    // Puts the square, not the visible cross, flush with the top right corner.
    button->setPosition(_usableArea.right() - side, _usableArea.top());
}

void About::onCloseClicked() {
    GameAudio::announce(GameAudio::close);
    StateManagerGpu::setState<MainMenu>();
}

void About::addMainContent() {
    const Rectangle& panel = _usableArea;
    const Ref<Image> logo = sheetImage(kSheet, "vorlaxLogo.png");
    // Scale before placing: both the centring and the lower edge read below depend on the final
    // size.
    logo->scaleToHeight(kGameLogoHeight * panel.height);
    logo->y = panel.top() + inset();
    centreAcross(*logo, panel);
    _content->addChild(logo);

    // Three insets across: one at each side, and one between the columns.
    const double top = logo->bounds().bottom() + inset();
    const double height = panel.bottom() - top;
    // With a panel 600 wide and an inset of 10, the text gets 360 - 15 = 345 and the credits 600 -
    // 345 - 30 = 225. Together with the three insets that makes 600 again.
    const Rectangle text{panel.left() + inset(), top, kTextColumnWidth * panel.width - 1.5 * inset(), height};
    addIntroduction(text);
    addCredits({text.right() + inset(), top, panel.width - text.width - 3 * inset(), height});
}

void About::addIntroduction(const Rectangle& column) {
    // The column runs down to the panel's edge, so the scroller is made one inset shorter to end
    // clear of it.
    const auto scroller = _content->add<ScrollContainer>(column.width, column.height - inset());
    scroller->setPosition(std::round(column.x), std::round(column.y));

    const Ref<TextField> title = oneLine(kTitle, kHeadingSize, {0, 0, column.width, 0});
    const Ref<Image> body =
        wrappedTextImage(kIntroduction, {.size = kBodySize, .hAlign = HAlign::Left}, column.width);
    // Counted from the top of the scroller's content, not of the panel, and rounded to a whole
    // pixel.
    body->y = std::round(title->height() + inset());
    scroller->content().addChild(title);
    scroller->content().addChild(body);
}

// Works downwards: `label` adds a line of text and returns the edge beneath it, which places the
// next piece. The column is indented by one more inset on the left, and its width is cut by as
// much to keep the right edge in place.
void About::addCredits(const Rectangle& column) {
    const double left = column.left() + inset();
    const double width = column.width - inset();
    const auto label = [&](const char* text, double size, double top) {
        _content->addChild(oneLine(text, size, {left, top, width, 0}));
        return top + kLineHeight * _sf;
    };

    Rectangle cell{left, label("Produced and Developed by:", kHeadingSize, column.top())};
    cell.width = half(width);
    // The heading and two rows of logos share 0.6 of the column. At a height of 400 and a scale of
    // 1 that is 240 - 14 = 226, or 113 for each row. The "for:" line and the inset above it come
    // on top of that share.
    cell.height = half(kMakersHeight * column.height - kLineHeight * _sf);
    addLogo("orbekLogo.png", cell, kSmallLogo);
    addLogo("ploviLogo.png", {cell.right(), cell.y, cell.width, cell.height}, kLargeLogo);

    // The same cell moves down to become the second row, keeping its size. Its old lower edge is
    // read before `y` changes.
    cell.y = label("for:", kBodySize, cell.bottom() + inset());
    addLogo("nuvoLogo.png", cell, kSmallLogo);

    const double gap = kWatermarkLogoGap * _sf;
    const Ref<Image> watermark = sheetImage(kSheet, "marluneLogo.png");
    // The label and the gap are taken out of the watermark's share of the height, so all three fit
    // within it.
    watermark->scaleToFit(width / 2, kWatermarkHeight * column.height - kLineHeight * _sf - gap);
    watermark->setPosition(left, label("Audio Watermarked by:", kBodySize, cell.bottom() + inset()) + gap);
    _content->addChild(watermark);
}

// With shares of 0.7 and 0.4, a cell of 100 by 113 allows a logo of at most 70 by 45.2. Scaling
// has to come first, as centring uses the resulting height.
void About::addLogo(std::string_view frame, const Rectangle& cell, Point shares) {
    const Ref<Image> logo = sheetImage(kSheet, frame);
    logo->scaleToFit(shares.x * cell.width, shares.y * cell.height);
    logo->x = cell.left();
    centreDown(*logo, cell);
    _content->addChild(logo);
}

double About::inset() const {
    return kInset * _sf;
}

}  // namespace vorlax
