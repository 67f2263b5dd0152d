/*
 * Tells listeners how an unpacking is going: the type string separates progress, failure and
 * completion. The constructor sets neither public field, so the sender fills them in afterwards.
 */
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vorlax {

/// How `MarluneWatermark::unzip` is getting on.
class UnzipEvent : public platform::Event {
public:
    static constexpr std::string_view PROGRESS = "unzip_progress";
    static constexpr std::string_view ERROR = "unzip_error";
    static constexpr std::string_view COMPLETE = "unzip_complete";

    explicit UnzipEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles) {}

    std::string error;
    double progress = 0;
};

}  // namespace vorlax
