/*
 * Command-line front end that resolves a source file or folder into drawings and passes them to
 * the writer the command names. The font is set first, then the sources are read, the output is
 * written and, if asked for, the dependency file follows. Errors thrown on the way end in main as
 * a message and exit code 1, while misuse gives 2.
 */
#include "tools/packer/Picture.h"
#include "tools/packer/Products.h"

#include <cstdio>
#include <exception>

namespace {

using namespace packer;

constexpr const char* kUsage = R"(Usage: vorlax-pack COMMAND FONT SOURCE OUTPUT [DEPFILE]

SOURCE is an SVG file or a folder of them; FONT is the font file for their text.
  sheet     OUTPUT is a sprite sheet's PNG; its JSON frame table goes beside it
  symbols   OUTPUT is a symbol library
  picture   OUTPUT is a PNG
  embed     OUTPUT is a C++ header NAME.h that defines the SVG as the string kNAME
DEPFILE gets the list of files that were read, for the build system.
)";
constexpr int kUsageError = 2;

std::string escapeForMake(const Path& path) {
    std::string escaped;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

void writeDepfile(const Path& depfile, const Path& output, const Sources& sources) {
    std::string rule = escapeForMake(output) + ":";
    for (const Path& file : sources.filesRead()) rule += " " + escapeForMake(file);
    writeFile(depfile, rule + "\n");
}

int usage() {
    std::fputs(kUsage, stderr);
    return kUsageError;
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() != 4 && arguments.size() != 5) return usage();
    const std::string& command = arguments[0];
    const Path source = arguments[2];
    const Path output = arguments[3];
    useOnlyFont(arguments[1]);

    Sources sources;
    const auto drawings = is_directory(source) ? sources.resolveFolder(source) : sources.resolve(source);
    if (command == "sheet") {
        writeSheet(drawings, output);
    } else if (command == "symbols") {
        writeSymbolLibrary(drawings, output);
    } else if (command == "picture") {
        // Only the first drawing is used here and for embed, even if the source has more. There is
        // always one, because resolve returns at least one and resolveFolder throws when it finds
        // none.
        writePng(render(drawings.front()), output);
    } else if (command == "embed") {
        writeHeader(drawings.front(), "k" + output.stem().string(), output);
    } else {
        return usage();
    }
    // Comes last, so a run that failed or had an unknown command writes no dependency file.
    if (arguments.size() == 5) writeDepfile(arguments[4], output, sources);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlax-pack: %s\n", error.what());
        return 1;
    }
}
