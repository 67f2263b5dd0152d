/*
 * Ties the shared status dial to one screen: the level is read from that screen at each call, and
 * the time field is sized from the dial's own face.
 */
#include "components/Dezudor.h"

#include "gpuStates/playSync/PlaySync_Main.h"
#include "platform/scene/TextField.h"

namespace vorlax {
namespace {

/// The share of the dial's face that its centre plate takes.
constexpr double kPlateShare = 0.7;
constexpr double kTimeHeightShare = 0.8;
constexpr double kTimeSize = 20;
constexpr double kTimeDrop = 2;

}  // namespace

Dezudor::Dezudor(const PlaySync_Main& context, std::string_view state) : _context(context) {
    // Called here because a base constructor would not reach the overrides below.
    changeState(state);
}

int Dezudor::level() const {
    return _context.level();
}

Ref<TextField> Dezudor::createTimeField() {
    // A face 100 by 100 gives a field 70 wide and 56 high.
    const Point plate = Point{_front->width(), _front->height()} * kPlateShare;
    const Ref<TextField> field = addTimeField(plate.x, plate.y * kTimeHeightShare, kTimeSize * _sf);
    field->y = kTimeDrop * _sf;
    return field;
}

}  // namespace vorlax
