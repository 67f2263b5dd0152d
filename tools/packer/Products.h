#pragma once

#include "tools/packer/Sources.h"

/// What the packer can make of a list of drawings.
namespace packer {

/// A sprite sheet: the PNG `image` and, beside it, the frame table of the same name with ".json".
void writeSheet(const std::vector<Drawing>& drawings, const Path& image);

/// A symbol library: `<symbols>` holding a `<symbol name="…">` with the SVG of each drawing.
void writeSymbolLibrary(const std::vector<Drawing>& drawings, const Path& library);

/// A C++ header that defines `constant` as the drawing's SVG.
void writeHeader(const Drawing& drawing, const std::string& constant, const Path& header);

}  // namespace packer
