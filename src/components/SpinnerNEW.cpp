/*
 * Gives the base dial its target level and a time field a little narrower than the front picture.
 */
#include "components/SpinnerNEW.h"

#include "managers/SyncGameManager.h"
#include "platform/scene/TextField.h"

namespace vorlax {
namespace {

constexpr double kTimeTrim = 12;
constexpr double kTimeSize = 16;

}  // namespace

SpinnerNEW::SpinnerNEW(std::string_view state) {
    // Entered here and not in the base constructor, as a countdown calls `level`, which is pure
    // virtual there.
    changeState(state);
}

int SpinnerNEW::level() const {
    return SyncGameManager::getNoByGameDO(SyncGameManager::currentGame);
}

Ref<TextField> SpinnerNEW::createTimeField() {
    return addTimeField(_front->width() - kTimeTrim * _sf, _front->height(), kTimeSize * _sf);
}

}  // namespace vorlax
