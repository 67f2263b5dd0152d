#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Random.h"

namespace vorlax {
using namespace platform;

struct PLRArrayUtils {
    /// Removes the first element that equals `item`, if there is one.
    template <class Item, class T>
    static void removeItemFromArray(const Item& item, std::vector<T>& list) {
        if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
            list.erase(found);
    }

    /// 0 to total - 1 in a random order.
    static std::vector<int> createRandomArray(int total);
    /// Fills `list` up to `total` items, each new one being its own index, and draws `total` different ones.
    static std::vector<int> createRandomArray(int total, std::vector<int>& list);

    template <class T>
    static void shuffleVector(std::vector<T>& list) {
        for (int count = static_cast<int>(list.size()); count > 0; --count) {
            std::swap(list[count - 1], list[Random::below(count)]);
        }
    }
};

}  // namespace vorlax
