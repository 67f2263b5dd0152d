#include "platform/runtime/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

void check(const std::error_code& error, std::string_view verb, const std::string& path) {
    if (error) throw std::runtime_error(concat("Cannot ", verb, " ", path, ": ", error.message()));
}

std::string resolve(const std::string& folder, std::string_view relative) {
    return relative.empty() ? folder : (fs::path(folder) / relative).string();
}

std::error_code writeDurably(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : lastError();
}

bool holds(const std::string& path, std::string_view bytes) {
    std::error_code error;
    return fs::file_size(path, error) == bytes.size() && access(path.c_str(), R_OK) == 0 &&
           readFile(path) == bytes;
}

}  // namespace

std::string applicationPath(std::string_view relative) {
    return resolve(Runtime::current().config().applicationFolder, relative);
}

std::string storagePath(std::string_view relative) {
    return resolve(Runtime::current().config().storageFolder, relative);
}

std::string readFile(const std::string& path) {
    // Asking for the size also turns away folders, and pipes, whose reading might never end.
    std::error_code error;
    const auto size = fs::file_size(path, error);
    check(error, "read", path);
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) check(lastError(), "read", path);
    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, size, file.get()));
    if (std::ferror(file.get())) check(lastError(), "read", path);
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        fs::create_directories(folder, error);
    check(error, "write", path);

    const std::string draft = path + ".part";
    error = writeDurably(draft, bytes);
    if (!error) fs::rename(draft, path, error);
    if (error) std::remove(draft.c_str());
    check(error, "write", path);
}

void makeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    check(error, "write", path);
}

void copyPath(const std::string& from, const std::string& to) {
    if (!isFolder(from)) {
        // Copies made at every start are nearly always in place already, and writing waits for the disk.
        if (const std::string bytes = readFile(from); !holds(to, bytes)) writeFile(to, bytes);
        return;
    }
    makeFolder(to);
    for (const std::string& name : listFolder(from)) copyPath(resolve(from, name), resolve(to, name));
}

std::vector<std::string> listFolder(const std::string& path) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path, error)) names.push_back(entry.path().filename());
    check(error, "list", path);
    std::ranges::sort(names);
    return names;
}

bool pathExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "vorlax-XXXXXX") {
    if (!mkdtemp(_path.data())) check(lastError(), "make", _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

Ref<Object> loadFile(std::string_view path, Owner owner, std::function<void(Outcome<std::string>)> done) {
    return computeInBackground<std::string>(
        owner, [fullPath = applicationPath(path)] { return readFile(fullPath); }, std::move(done));
}

}  // namespace platform
