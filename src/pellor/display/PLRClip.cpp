/*
 * Builds a tree of sprites from an animation sheet and runs one timeline for each animation in it.
 * The constructor makes the parts first, because the timelines look up their targets by full name,
 * and then stacks them by depth. Playing, pausing and ending a loop all pass through `cue`, which
 * halts the group's running timeline and binds the callback before `resume` starts the chosen one.
 * Key frames hold plain references to the part sprites, so disposal kills the timelines before the
 * parts.
 */
#include "pellor/display/PLRClip.h"

#include "pellor/assets/PLRAssetStore.h"
#include "pellor/display/PLRClipProps.h"
#include "platform/core/Log.h"
#include "platform/scene/Image.h"
#include "utils/Xml.h"

namespace vorlax {

namespace {

/// Beyond this, smoothing would only blur a picture.
constexpr double kMaxSmoothScale = 2;

std::string fullNameOf(const std::string& group, pugi::xml_node part) {
    return group + "_" + textAttribute(part, "name");
}

// Each frame sets its pose outright at its start time, and a tween then leads to the next frame's
// pose. With durations 0.5 and 0.25 and a third frame, poses are set at 0, 0.5 and 0.75, with
// tweens filling the gaps. The last frame has no successor, so its duration schedules nothing.
void addKeyFrames(Timeline& timeline, DisplayObject& target, pugi::xml_node part) {
    double time = 0;
    for (const pugi::xml_node frame : part.children("FRAME")) {
        timeline.call(time,
                      [&target, props = PLRClipProps::getPropsFromXML(frame)] { props.applyTo(target); });

        // Keeps start times from running backwards. With 0.0 as the first argument, a NaN also
        // becomes 0.
        const double duration = std::max(0.0, numberAttribute(frame, "duration"));
        const pugi::xml_node next = frame.next_sibling("FRAME");
        // With "none" the pose simply holds until the next frame's call replaces it.
        if (next && textAttribute(frame, "tweenType") != "none") {
            PLRClipProps goal = PLRClipProps::getPropsFromXML(next);
            // The ease belongs to the frame being left, while the goal's values come from the one
            // being reached.
            goal.ease = PLRClipProps::easeOf(frame);
            auto step = tween(&target, duration);
            goal.animVars(step, target);
            timeline.insert(time, step);
        }
        time += duration;
    }
}

}  // namespace

PLRClip::PLRClip(Ref<PLRAssetManager> assets, pugi::xml_node sheet, bool createAnimations)
    : _assets(std::move(assets)), _hasAnimations(createAnimations) {
    createParts(sheet, kMain, *this);
    sortParts();
    if (createAnimations) {
        for (const pugi::xml_node group : sheet.children("ANIMATIONS")) createTimelines(group);
    }
    // Cancels the content scale: with a factor of 2 the display scale becomes 0.5, and `scale()`
    // reads 1.
    setScale(1);
}

void PLRClip::play(const std::string& animation, int loop, Callback callback, const std::string& group) {
    resume(animation, loop, std::move(callback), true, group);
}

void PLRClip::resume(const std::string& animation, int loop, Callback callback, bool restart,
                     const std::string& group) {
    // Set before `cue`, which clears it again for a clip built without animations.
    isPlaying = true;
    Timeline* timeline = cue(group, animation, std::move(callback));
    if (!timeline) return;
    if (restart) timeline->restart();
    timeline->repeat(loop).play();
    // Remembered so that the next `cue` in this group can pause it.
    _animationsDict[group].current = timeline;
}

// Halts whatever the group is playing, even if that is not the named animation. The empty callback
// also replaces the one bound to the named animation.
void PLRClip::pause(const std::string& animation, const std::string& group) {
    isPlaying = false;
    if (cue(group, animation, {})) _animationsDict[group].current = nullptr;
}

void PLRClip::stopLooping(const std::string& animation, Callback callback, const std::string& group) {
    resume(animation, 0, std::move(callback), false, group);
    // Goes false at once, although the last pass still has to run out.
    isPlaying = false;
}

void PLRClip::forceStop() {
    isPlaying = false;
    // The dictionary is emptied before anything is disposed. Later calls to `cue` then find no
    // animation and return null.
    for (const auto& [groupName, group] : std::exchange(_animationsDict, {})) {
        for (const auto& [animationName, animation] : group.animations) animation.timeline->dispose();
    }
}

PLRSprite* PLRClip::getObject(const std::string& fullName) const {
    const auto found = _partsDict.find(fullName);
    return found == _partsDict.end() ? nullptr : found->second.get();
}

double PLRClip::scale() const {
    return scaleX * PLRAssetStore::scaleFactor();
}

void PLRClip::setScale(double scale) {
    DisplayObject::setScale(scale / PLRAssetStore::scaleFactor());
}

void PLRClip::createParts(pugi::xml_node sheet, const std::string& group, Sprite& container) {
    const pugi::xml_node element = sheet.find_child_by_attribute("ANIMATIONS", "name", group.c_str());
    // A group missing from the sheet gives null nodes, over which this loop makes no passes.
    for (const pugi::xml_node part : element.child("PARTS").children("PART")) {
        const std::string partName = textAttribute(part, "name");
        const auto display = container.add<PLRSprite>();
        display->name = fullNameOf(group, part);
        const pugi::xml_node start =
            element.child("CONSTRUCT").find_child_by_attribute("PART", "name", partName.c_str());
        // Must come before `addPicture`, which reads the scales set here. A part without a
        // CONSTRUCT entry starts with alpha and scales of 0, so it is unseen until a key frame
        // changes that.
        PLRClipProps::getPropsFromXML(start).applyTo(*display);

        // Only parts directly on the clip can have parts of their own, so the recursion ends one
        // level down.
        const bool hasFrames = &container == this && textAttribute(part, "hasFrames") != "false";
        if (hasFrames) {
            createParts(sheet, partName, *display);
        } else {
            addPicture(part, *display);
        }
        // Depths are compared as text, so "7" is stored as "07"; otherwise it would rank above
        // "12".
        const std::string index = textAttribute(part, "index");
        _parts.push_back({display, index.size() == 2 ? index : "0" + index});
        _partsDict[display->name] = display;
    }
}

void PLRClip::addPicture(pugi::xml_node part, PLRSprite& display) {
    const Ref<Texture> frame = _assets->getTextureFromAtlas(textAttribute(part, "name"));
    // The part stays in the tree and can still be found and animated, only without a picture.
    if (!frame) return;
    const auto picture = display.add<Image>(frame);
    picture->setWidth(numberAttribute(part, "width"));
    picture->setHeight(numberAttribute(part, "height"));
    if (std::max(display.scaleX, display.scaleY) > kMaxSmoothScale) picture->smoothing = Smoothing::None;
    display.pivotX = numberAttribute(part, "registrationX");
    display.pivotY = numberAttribute(part, "registrationY");
    display.flatten();
}

// Adds the parts again from the highest depth to the lowest, so that the lowest ends up in front.
// Each goes back to its own parent, which lets one sorted list serve both levels. Equal depths
// keep the sheet's order.
void PLRClip::sortParts() {
    std::ranges::stable_sort(_parts, std::greater{}, &PLRClipPart::z);
    for (const PLRClipPart& part : _parts) part.display->parent()->addChild(part.display);
}

void PLRClip::createTimelines(pugi::xml_node groupElement) {
    const std::string group = textAttribute(groupElement, "name");
    for (const pugi::xml_node element : groupElement.children("ANIMATION")) {
        // The completion handler keeps this reference. That works because map nodes stay put when
        // others are inserted, and also when `forceStop` moves the whole map out.
        Animation& animation = _animationsDict[group].animations[textAttribute(element, "name")];
        animation.timeline = Timeline::create(this);
        animation.timeline->reusable()
            .onComplete([this, &animation] { onAnimationComplete(animation); })
            .pause();
        for (const pugi::xml_node part : element.children("PART")) {
            if (PLRSprite* target = getObject(fullNameOf(group, part)))
                addKeyFrames(*animation.timeline, *target, part);
        }
    }
}

/// Pauses the group and binds the callback. None, with a diagnostic line, when there is no such animation.
Timeline* PLRClip::cue(const std::string& group, const std::string& animation, Callback callback) {
    if (!_hasAnimations) {
        trace("Object has no animations, check to see if you have turned them off");
        isPlaying = false;
        return nullptr;
    }
    auto& [animations, current] = _animationsDict[group];
    // Comes before the lookup, so asking for an unknown name still stops the running animation.
    if (current) current->pause();
    const auto found = animations.find(animation);
    if (found == animations.end()) {
        trace("CANNOT FIND ANIMATION FOR: ", group, " - ", animation);
        return nullptr;
    }
    found->second.callback = std::move(callback);
    return found->second.timeline.get();
}

void PLRClip::onAnimationComplete(const Animation& animation) {
    // Cleared before the callback, so that a callback which plays something leaves it true. The
    // callback may also call `forceStop`, which destroys `animation`, so it must not be read after
    // that.
    isPlaying = false;
    // A copy, because the callback may play the animation again with another.
    if (const Callback callback = animation.callback) callback();
    dispatchEventWith(Event::COMPLETE);
}

void PLRClip::onDispose() {
    forceStop();
    for (const PLRClipPart& part : std::exchange(_parts, {})) part.display->dispose();
    _partsDict.clear();
    _assets = nullptr;
    PLRSprite::onDispose();
}

}  // namespace vorlax
