#include "managers/VorlaxisManager.h"

#include "components/VorlaxiPopup.h"
#include "managers/StoredRecords.h"
#include "res/GameAudio.h"

namespace vorlax {

void VorlaxisManager::load() {
    loadAtEveryStart("vorlaxis", self(), self()._vorlaxis);
}

VorlaxiDO VorlaxisManager::getRandomVorlaxi(const std::vector<int>& ids) {
    std::vector<const VorlaxiDO*> candidates;
    for (const VorlaxiDO& line : vorlaxis())
        candidates.insert(candidates.end(), std::ranges::count(ids, line.id), &line);
    if (!candidates.empty()) return *candidates[Random::below(static_cast<int>(candidates.size()))];
    logError("[ VorlaxisManager ] There is no such line");
    return {};
}

void VorlaxisManager::showVorlaxi(Arg<Sprite> context, const VorlaxiDO& vorlaxi, double time,
                                  Callback callbackFunction, VorlaxiStyle style) {
    const auto speak = [=, callback = std::move(callbackFunction)](Sprite* popup) {
        if (!style.justVisual) playVorlaxiVoice(vorlaxi);
        if (!style.permanent) {
            delayedCall(time, popup ? popup : context.get(), [=] { hideVorlaxi(popup, callback); });
        } else if (callback) {
            trace("[ VorlaxisManager ] Warning: the callback of a permanent line will never run");
        }
    };
    if (style.justAudio) return speak(nullptr);
    context->add<VorlaxiPopup>(vorlaxi, style.blackBG, speak);
}

void VorlaxisManager::playVorlaxiVoice(const VorlaxiDO& vorlaxi) {
    GameAudio::playUnlessPlaying(GameAudio::byName(vorlaxi.mp3));
}

void VorlaxisManager::hideVorlaxi(Sprite* holder, Callback func) {
    const auto finish = [holder, func = std::move(func)] {
        if (holder) holder->dispose();
        if (func) func();
    };
    if (!holder) return finish();
    tween(holder, VorlaxiPopup::kFadeSeconds).alpha(0).onComplete(holder, finish);
}

}  // namespace vorlax
