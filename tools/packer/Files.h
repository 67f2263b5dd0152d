#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

using Path = std::filesystem::path;

std::string readFile(const Path& file);

/// Creates the file's folder if need be.
void writeFile(const Path& file, const std::string& contents);

/// The SVG files of a folder, sorted so that every machine packs them alike.
std::vector<Path> svgFilesIn(const Path& folder);

}  // namespace packer
