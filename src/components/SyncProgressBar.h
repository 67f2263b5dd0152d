#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The row of an episode's results: for each level before the final its number, a fail mark or a Zudoruz.
class SyncProgressBar : public StateGpu {
public:
    /// It shows nothing until it is first drawn.
    SyncProgressBar(double rowWidth, double rowHeight);

    /// Draws every slot afresh, from the episode's results.
    void updateSlots();
    /// The first drawing.
    void addSlotHolder() { updateSlots(); }

private:
    Ref<Sprite> createSlot(int level, double slotSize) const;
    Ref<DisplayObject> createMark(int level, const DisplayObject& socket) const;

    Point _size;
    Ref<Texture> _socket;
    Ref<Texture> _zudoruz;
    Ref<Texture> _failMark;
    Ref<Sprite> _slotHolder;
};

}  // namespace vorlax
