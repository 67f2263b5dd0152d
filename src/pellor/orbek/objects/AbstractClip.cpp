/*
 * Holds a set of named movie clips and shows one at a time. After setUp the juggler drives
 * advanceTime, which passes time to the current clip alone; play swaps that clip and listens for
 * its end.
 */
#include "pellor/orbek/objects/AbstractClip.h"

#include "managers/GpuLayerManager.h"
#include "pellor/assets/PLRAssetStore.h"
#include "pellor/functions/PLRPadNumber.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {

namespace {

constexpr int kFrameIndexDigits = 5;

}  // namespace

AbstractClip::AbstractClip() : _assets(PLRAssetStore::coreAssets()) {}

void AbstractClip::setUp() {
    createAnimations();
    // The clips must exist by now, as play looks the name up among them.
    play(ANIM_STATIC, false);
    GpuLayerManager::gpuFG().juggler().add(this);
}

void AbstractClip::advanceTime(double seconds) {
    if (_currentAnimation) _currentAnimation->advanceTime(seconds);
}

void AbstractClip::play(std::string_view animation, bool loop) {
    if (animation.empty()) return;
    // Any play cancels all waiting ones, even when it was itself delayed: with A due after 1
    // second and B after 2, A's start drops B.
    for (const Ref<Object>& call : std::exchange(_delayedPlays, {})) call->dispose();
    if (_currentAnimation) {
        _currentAnimation->removeEventListeners(Event::COMPLETE, this);
        _currentAnimation->stop();
        _currentAnimation->visible = false;
    }

    if (const auto found = _animations.find(animation); found != _animations.end()) {
        _currentAnimation = found->second;
        _currentAnimation->loop = loop;
        _currentAnimation->addEventListener(Event::COMPLETE, this, &AbstractClip::onAnimationComplete);
    } else {
        // An unknown name leaves `_currentAnimation` as it was, so the old clip is shown and
        // played again.
        trace(qualifiedName(typeid(*this)), " ANIMATION: ", animation, " DOES NOT EXSIST");
    }
    if (_currentAnimation) {
        _currentAnimation->visible = true;
        _currentAnimation->play();
    }
}

void AbstractClip::playWithDelay(std::string_view animation, double delay, bool loop) {
    // The name is copied, since the view may no longer be valid when the call comes.
    _delayedPlays.emplace_back(
        delayedCall(delay, this, [this, next = std::string(animation), loop] { play(next, loop); }));
}

void AbstractClip::stop() {
    if (_currentAnimation) _currentAnimation->stop();
}

void AbstractClip::pause() {
    if (_currentAnimation) _currentAnimation->pause();
}

void AbstractClip::addAnimation(std::string_view animation, Frames frames, double fps, double scale) {
    const auto clip = add<MovieClip>(std::move(frames), fps);
    clip->stop();
    clip->visible = false;
    clip->name = animation;
    // The pivot is in unscaled units, so it is set before the scale. A clip 100 wide needs 50, but
    // at a scale of 0.5 its width would give 25.
    clip->pivotX = half(clip->width());
    clip->pivotY = half(clip->height());
    clip->setScale(scale);
    _animations[clip->name] = clip;
}

AbstractClip::Frames AbstractClip::getFrames(std::string_view id, int total, bool reverse,
                                             std::string_view sheet) {
    Frames frames;
    for (int i = 0; i < total; ++i) {
        // Reversed, a total of 3 gives the indices 2, 1, 0.
        const int index = reverse ? total - 1 - i : i;
        frames.push_back(sheetTexture(sheet, concat(id, PLRPadNumber(index, kFrameIndexDigits), ".png")));
    }
    return frames;
}

AbstractClip::Frames AbstractClip::getFrame(std::string_view, std::string_view sheet) {
    return {sheetTexture(sheet, "random")};
}

void AbstractClip::onDispose() {
    _assets = nullptr;
    Sprite::onDispose();
}

void AbstractClip::onAnimationComplete() {
    // The blink starts before the event goes out, so a listener that calls play has the last word.
    if (!_currentAnimation->loop && _animations.contains(ANIM_BLINK)) play(ANIM_BLINK);
    dispatchEventWith(Event::COMPLETE);
}

}  // namespace vorlax
