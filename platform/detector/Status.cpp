/*
 * Rounds payload times to whole milliseconds: 12.34567 is rounded to 12.346.
 */
#include "platform/detector/Status.h"

#include <cmath>

#include "platform/core/Numbers.h"

namespace mark {

std::string secondsText(double seconds) {
    return platform::toString(std::round(seconds * 1000) / 1000);
}

}  // namespace mark
