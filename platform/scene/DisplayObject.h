#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

namespace platform {

class Filter;
class Sprite;
class Stage;

enum class BlendMode { Auto, None, Normal, Add, Multiply, Screen, Erase };

/// A node of the 2D scene graph.
///
/// It sends `Event::ADDED_TO_STAGE` and `Event::REMOVED_FROM_STAGE` (a container before its children, while
/// `stage()` answers), `Event::ENTER_FRAME` every frame while it is on a stage, and bubbling `TouchEvent`s.
/// Disposing it takes it off its parent, before its listeners end, and disposes its children.
class DisplayObject : public EventDispatcher {
public:
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    /// Radians, clockwise.
    double rotation = 0;
    double skewX = 0, skewY = 0;
    /// The local point that lies at (x, y), and about which the object turns and scales.
    double pivotX = 0, pivotY = 0;
    /// An object at alpha 0 still takes touches and counts in bounds.
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    BlendMode blendMode = BlendMode::Auto;
    Ref<Filter> filter;
    std::string name;

    Point position() const { return {x, y}; }
    void setPosition(double newX, double newY) { setPosition({newX, newY}); }
    void setPosition(Point to) { x = to.x, y = to.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Puts the pivot at the exact middle of the local bounds.
    void centrePivot();

    /// The size of the bounds in the parent.
    virtual double width() const;
    virtual double height() const;
    /// These set `scaleX` or `scaleY` so that the bounds take that size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    /// The same, with the other side following in proportion.
    void scaleToWidth(double width);
    void scaleToHeight(double height);
    /// Scales in proportion, up or down, to just fit the box.
    void scaleToFit(double width, double height);

    /// The bounds in the parent's coordinates.
    virtual Rectangle bounds() const;
    /// The bounds in the coordinates of any node of the same tree; none means the tree's root.
    Rectangle getBounds(const DisplayObject* space) const;

    /// From local to parent coordinates.
    Matrix transformationMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The topmost object at a local point. For a touch, invisible and untouchable objects are passed over.
    virtual DisplayObject* hitTest(Point local, bool forTouch = false);

    Sprite* parent() const;
    /// None while the object is not shown on a layer.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

protected:
    void onDispose() override;
};

}  // namespace platform
