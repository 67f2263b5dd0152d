/*
 * Reads and writes whole files for the packer and lists a folder's drawings, with a `PackError`
 * for a file that cannot be opened or written.
 */
#include "tools/packer/Files.h"

#include "tools/packer/PackError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace packer {

std::string readFile(const Path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file, "cannot be read");
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void writeFile(const Path& file, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush brings out a failed write while it can still be reported; the stream's destructor
    // would swallow it.
    if (!(out << contents).flush()) throw PackError(file, "cannot be written");
}

std::vector<Path> svgFilesIn(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The match is case-sensitive, and subfolders are not searched.
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace packer
