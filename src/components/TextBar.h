#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// A title: one line in a frame that fits it.
class TextBar : public StateGpu {
public:
    explicit TextBar(std::string text);

protected:
    /// Frames a picture of a text.
    explicit TextBar(const Ref<Image>& text);
};

/// A longer text, wrapped to the stage, in a frame on a dark backing.
class VorlaxTextBar : public TextBar {
public:
    explicit VorlaxTextBar(std::string text);
};

}  // namespace vorlax
