#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

/// A list that may change while it is walked: an item added during a pass waits for the next one, and an
/// item removed or disposed is skipped. Walking allocates nothing.
template <class T>
class SnapshotList {
public:
    void add(Ref<T> item) {
        sweep();
        _items.push_back(std::move(item));
    }

    void remove(const T* item) {
        for (Ref<T>& slot : _items) {
            if (slot.get() == item) slot = nullptr;
        }
    }

    /// May still be false after the last item has been removed.
    bool isEmpty() const { return _items.empty(); }

    bool contains(const T* item) const {
        return std::ranges::any_of(_items, [item](const Ref<T>& slot) { return slot.get() == item; });
    }

    void clear() {
        for (Ref<T>& slot : _items) slot = nullptr;
        sweep();
    }

    template <class Visit>
    void forEach(Visit&& visit) {
        {
            const Pass pass(_passes);
            for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
                if (isLive(_items[i])) visit(*_items[i]);
            }
        }
        sweep();
    }

    /// Lets go of the removed and disposed items, unless a pass is under way.
    void sweep() {
        if (_passes == 0) std::erase_if(_items, [](const Ref<T>& slot) { return !isLive(slot); });
    }

private:
    struct Pass {
        explicit Pass(int& passes) : depth(++passes) {}
        ~Pass() { --depth; }
        int& depth;
    };

    static bool isLive(const Ref<T>& slot) { return slot && !slot->isDisposed(); }

    std::vector<Ref<T>> _items;
    int _passes = 0;
};

}  // namespace platform
