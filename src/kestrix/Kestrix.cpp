#include "kestrix/Kestrix.h"

namespace vorlax {

void Kestrix::setup(platform::Stage&) {}

void Kestrix::track(std::string_view, Labels) {}

void Kestrix::trackHidden(std::string_view, std::string_view, Labels) {}

}  // namespace vorlax
