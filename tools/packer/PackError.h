#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace packer {

/// A fault in the art, reported with the file or folder that holds it.
class PackError : public std::runtime_error {
public:
    PackError(const std::filesystem::path& source, const std::string& problem)
        : std::runtime_error(source.string() + ": " + problem) {}
};

}  // namespace packer
