/*
 * Pairs application types with their texts by position, so a new member needs its text at the same
 * place in the list: MOBILE_WEB, at index 2, gives "mobile-web".
 */
#pragma once

#include "kestrix/enumerations/EnumText.h"

namespace vorlax::kestrix {

enum class ApplicationType {
    WEB,
    MOBILE_APP,
    MOBILE_WEB,
    BIGSCREEN_APP,
    BIGSCREEN_HTML,
    BIGSCREEN_CLASSIC,
    RESPONSIVE
};

inline std::string toString(ApplicationType value) {
    return textOf(value, {"web", "mobile-app", "mobile-web", "bigscreen-app", "bigscreen-html",
                          "bigscreen-classic", "responsive"});
}

}  // namespace vorlax::kestrix
