#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Background.h"

namespace platform {

/// The full path of a packaged file; an absolute path stays as it is.
std::string applicationPath(std::string_view relative = "");
/// The full path of a file in the storage folder.
std::string storagePath(std::string_view relative = "");

// These take full paths and throw `std::runtime_error`, naming the file and the reason.

std::string readFile(const std::string& path);
/// Makes missing folders, and leaves the old content or the new, never a mixture.
void writeFile(const std::string& path, std::string_view bytes);
/// Makes a folder, with its missing parents, unless it is there.
void makeFolder(const std::string& path);
/// Copies a file, or a folder with all it holds, replacing what is there.
void copyPath(const std::string& from, const std::string& to);
/// The names in a folder, sorted.
std::vector<std::string> listFolder(const std::string& path);

bool pathExists(const std::string& path);
bool isFolder(const std::string& path);

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
};

/// Reads a file, by default a packaged one, in the background.
Ref<Object> loadFile(std::string_view path, Owner owner, std::function<void(Outcome<std::string>)> done);

}  // namespace platform
