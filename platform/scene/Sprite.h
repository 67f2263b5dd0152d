#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/DisplayObject.h"

namespace platform {

struct Recording;

/// A container. Its bounds are its children's, and later children lie on top.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Moves the child here if it has a parent already. Adding to a disposed sprite does nothing.
    void addChild(Arg<DisplayObject> child);
    void addChildAt(Arg<DisplayObject> child, int index);

    /// Makes a child and adds it on top: `_logo = add<Image>(texture);`.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing when `child` is none or no child of this sprite.
    void removeChild(Arg<DisplayObject> child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const;
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view childName) const;
    /// -1 for a stranger.
    int getChildIndex(Arg<DisplayObject> child) const;
    void setChildIndex(Arg<DisplayObject> child, int index);
    /// True for the sprite itself and anything below it.
    bool contains(Arg<DisplayObject> object) const;

    /// Draws the children from one cached batch, as they are at the next draw. Changes to them then stay
    /// unseen until `flatten` is called again, or `unflatten`. Children with a filter or a clip stay live
    /// inside.
    void flatten();
    void unflatten();

    /// In local coordinates; it limits drawing, touches and bounds.
    std::optional<Rectangle> clipRect;

    DisplayObject* hitTest(Point local, bool forTouch = false) override;
    Rectangle boundsUnder(const Matrix& transform) const override;
    void paint(Painter& painter, const PaintState& state) override;

protected:
    void onDispose() override;

private:
    std::vector<Ref<DisplayObject>> _children;
    /// Present while the sprite is flattened.
    std::unique_ptr<Recording> _recording;
};

}  // namespace platform
