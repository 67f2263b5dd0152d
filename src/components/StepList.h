#pragma once

#include <string>
#include <vector>

#include "Engine.h"

namespace vorlax {

/// Steps one below the other, each behind its number in a ring, drawn into one picture.
class StepList : public Image {
public:
    explicit StepList(const std::vector<std::string>& steps);
};

}  // namespace vorlax
