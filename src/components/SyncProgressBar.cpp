/*
 * Rebuilds a centred row of slots from the episode's results each time `updateSlots` is called.
 * Nothing here listens for results, so the caller must ask for a redraw when one changes.
 * `createSlot` scales the socket first, and `createMark` then sizes the mark from it. The three
 * textures are held between redraws and shared by the slots.
 */
#include "components/SyncProgressBar.h"

#include "G.h"
#include "managers/SyncGameManager.h"
#include "platform/scene/TextField.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/SpritesheetManager.h"

namespace vorlax {
namespace {

constexpr int kSlots = SyncGameManager::kFinalLevel - 1;
constexpr double kGap = 5;
/// The most of the row that the slots take.
constexpr Point kRowShare{0.9, 0.7};
constexpr double kZudoruzShare = 0.85;
constexpr double kFailMarkShare = 0.55;
constexpr Point kNumberShare{0.8, 0.64};
constexpr double kNumberSize = 20;
constexpr double kNumberDrop = 2;
constexpr Color kNumberColor = 0xFFE87B;

}  // namespace

SyncProgressBar::SyncProgressBar(double rowWidth, double rowHeight)
    : _size{rowWidth, rowHeight},
      _socket(SpritesheetManager::getObjectByName("common", "progressSlot.png", /*powTwo=*/false,
                                                  /*transparent=*/true,
                                                  /*cache=*/true, /*generateMipMaps=*/false)
                  .texture()),
      _zudoruz(sheetTexture("common", "zudoruz.jpg")),
      _failMark(sheetTexture("common", "levelFailed.png")) {}

void SyncProgressBar::updateSlots() {
    disposeAndClear(_slotHolder);
    _slotHolder = add<Sprite>();
    const double gap = kGap * _sf;
    // The tighter of two limits wins. With 4 slots in a 400 by 60 row at scale 1, the width allows
    // (360 - 15) / 4 = 86.25 and the height 42, so a slot is 42 wide.
    const double slotSize =
        std::min((_size.x * kRowShare.x - (kSlots - 1) * gap) / kSlots, _size.y * kRowShare.y);
    // The size allows for `kSlots`, but the row is as long as the games list: 5 entries give
    // levels 1 to 4.
    for (int level = 1; level < std::ssize(SyncGameManager::games()); ++level) {
        const Ref<Sprite> slot = createSlot(level, slotSize);
        slot->setPosition((level - 1) * (slotSize + gap), centred(_size.y, slot->height()));
        _slotHolder->addChild(slot);
    }
    // The holder has its full width only once the slots are in it.
    _slotHolder->x = centred(_size.x, _slotHolder->width());
}

Ref<Sprite> SyncProgressBar::createSlot(int level, double slotSize) const {
    const Ref<Sprite> slot = make<Sprite>();
    const Ref<Image> socket = slot->add<Image>(_socket);
    socket->scaleToWidth(slotSize);

    const Ref<DisplayObject> mark = createMark(level, *socket);
    mark->centrePivot();
    // The mark's own position is kept as an offset from the socket's centre, which is how the
    // number sits a little low.
    mark->setPosition(mark->position() + socket->bounds().centre());
    slot->addChild(mark);
    return slot;
}

Ref<DisplayObject> SyncProgressBar::createMark(int level, const DisplayObject& socket) const {
    const Ref<GameDO> gameDO = SyncGameManager::getGameDOByNo(level);
    // A level with no game, or one not played yet, falls through to its number.
    if (gameDO && gameDO->syncPlayed != GameDO::kNotPlayed) {
        const bool isWon = gameDO->syncPlayed == GameDO::kWon;
        const Ref<Image> picture = make<Image>(isWon ? _zudoruz : _failMark);
        picture->smoothing = Smoothing::Trilinear;
        picture->scaleToHeight(socket.height() * (isWon ? kZudoruzShare : kFailMarkShare));
        return picture;
    }
    const auto number = make<TextField>(socket.width() * kNumberShare.x, socket.height() * kNumberShare.y,
                                        concat(level), G::font1Medium, kNumberSize * _sf, kNumberColor);
    number->format.shrinkToFit = true;
    number->y = kNumberDrop * _sf;
    return number;
}

}  // namespace vorlax
