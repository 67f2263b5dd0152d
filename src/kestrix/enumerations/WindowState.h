#pragma once

#include "kestrix/enumerations/EnumText.h"

namespace vorlax::kestrix {

enum class WindowState { NORMAL, FULL, MINIMISED, MAXIMISED, RESIZED };

inline std::string toString(WindowState value) {
    return textOf(value, {"normal", "full", "minimised", "maximised", "resized"});
}

/// The form that the streaming tag takes.
inline std::string getCSString(WindowState value) {
    return textOf(value, {"norm", "full", "min", "max", "norm"});
}

}  // namespace vorlax::kestrix
