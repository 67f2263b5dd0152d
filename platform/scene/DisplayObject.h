#pragma once

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/gpu/BlendMode.h"

namespace platform {

class Filter;
class Painter;
class Sprite;
class Stage;
struct DrawnText;
struct PaintState;

/// A node of the 2D scene graph.
///
/// It sends `Event::ADDED_TO_STAGE` and `Event::REMOVED_FROM_STAGE` (a container before its children, while
/// `stage()` answers), `Event::ENTER_FRAME` every frame while it is on a stage, and bubbling `TouchEvent`s.
/// Disposing it takes it off its parent, before its listeners end, and disposes its children.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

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

    /// Whether the mouse pointer turns into a hand over the object and its children.
    virtual bool wantsHandCursor() const { return false; }

    Sprite* parent() const { return _parent; }
    /// None while the object is not shown on a layer.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    /// The bounds of the content after a transformation from local coordinates.
    virtual Rectangle boundsUnder(const Matrix& transform) const;
    /// Draws the content. The painter has dealt with the object's own place, alpha and filter.
    virtual void paint(Painter&, const PaintState&) {}
    /// The texts that the object itself shows, in local coordinates.
    virtual std::vector<DrawnText> ownTexts() const;
    /// None unless the object is a container.
    const Sprite* asSprite() const { return _asSprite; }

protected:
    void onDispose() override;
    EventDispatcher* bubbleParent() const override;
    /// What an object without children covers, in local coordinates.
    virtual Rectangle localBounds() const { return {}; }

private:
    friend class Sprite;

    virtual Stage* asStage() { return nullptr; }
    Matrix toRoot() const;
    void announceAdded();
    void announceRemoved();

    const Sprite* _asSprite = nullptr;
    Sprite* _parent = nullptr;
    /// Whether the last stage event was `ADDED_TO_STAGE`. It keeps the two in pairs whatever handlers do.
    bool _announced = false;
};

}  // namespace platform
