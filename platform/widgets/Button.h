#pragma once

#include <array>
#include <optional>

#include "platform/scene/Sprite.h"
#include "platform/scene/Touch.h"

namespace platform {

/// Shows the skin for its state, and sends `Event::TRIGGERED` when the finger that pressed it lifts on it.
/// The skins are its children and go with it. A missing skin falls back on the nearest plainer one.
class Button : public Sprite {
public:
    Button();

    void setDefaultSkin(Ref<DisplayObject> skin) { setSkin(Default, std::move(skin)); }
    void setDownSkin(Ref<DisplayObject> skin) { setSkin(Down, std::move(skin)); }
    void setSelectedSkin(Ref<DisplayObject> skin) { setSkin(Selected, std::move(skin)); }
    void setSelectedDownSkin(Ref<DisplayObject> skin) { setSkin(SelectedDown, std::move(skin)); }

    /// A tap does not change this by itself.
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    /// All of its bounds take touches, also where the skin has gaps.
    DisplayObject* hitTest(Point local, bool forTouch = false) override;

private:
    enum Look { Default, Down, Selected, SelectedDown, LookCount };

    void setSkin(Look look, Ref<DisplayObject> skin);
    Look currentLook() const;
    void showSkin();
    void onTouch(TouchEvent& event);
    void release();

    std::array<Ref<DisplayObject>, LookCount> _skins;
    std::optional<int> _finger;
    bool _down = false;
    bool _selected = false;
};

}  // namespace platform
