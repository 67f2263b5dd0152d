/*
 * Draws numbers without repeats by removing each pick from a copy, which leaves the caller's list
 * in order.
 */
#include "pellor/utils/PLRArrayUtils.h"

namespace vorlax {

std::vector<int> PLRArrayUtils::createRandomArray(int total) {
    std::vector<int> list;
    return createRandomArray(total, list);
}

std::vector<int> PLRArrayUtils::createRandomArray(int total, std::vector<int>& list) {
    // Existing items stay: {4, 7} with a total of 3 becomes {4, 7, 2}. A longer list is not cut,
    // and the draw takes just some of it.
    for (int index = static_cast<int>(list.size()); index < total; ++index) list.push_back(index);

    std::vector<int> remaining = list;
    std::vector<int> drawn;
    while (std::ssize(drawn) < total) {
        const auto pick = remaining.begin() + Random::below(static_cast<int>(remaining.size()));
        drawn.push_back(*pick);
        remaining.erase(pick);
    }
    return drawn;
}

}  // namespace vorlax
