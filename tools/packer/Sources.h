#pragma once

#include "tools/packer/Files.h"

#include <set>

namespace packer {

/// One self-contained SVG document: a source, or one of its variants, with everything it borrows copied in.
struct Drawing {
    Path source;
    /// The variant's `frame`, or else the source's name without ".svg".
    std::string name;
    std::string svg;
};

/// Turns SVG sources into drawings, and remembers which files that took.
class Sources {
public:
    /// One drawing for each variant of the file, or one alone if it has no variants.
    std::vector<Drawing> resolve(const Path& file);
    /// The drawings of all the sources in a folder.
    std::vector<Drawing> resolveFolder(const Path& folder);

    const std::set<Path>& filesRead() const { return _filesRead; }

private:
    std::set<Path> _filesRead;
};

}  // namespace packer
