/*
 * Gives tests an editable copy of the XML data and an application that has run until its content
 * is loaded or its loading has failed.
 */
#include "tests/game/content/ContentApp.h"

#include <filesystem>

#include "G.h"

namespace vorlax {

Package::Package() {
    copyPath(VORLAX_APP_DIR "/xml", _folder / "xml");
    // Linked, not copied: writing below this path would change the real assets.
    std::filesystem::create_directory_symlink(VORLAX_APP_DIR "/assets", _folder / "assets");
}

void Package::edit(const std::string& file, std::string_view from, std::string_view to) const {
    std::string text = readFile(_folder / file);
    // Without a match find() gives npos, and replace() throws std::out_of_range.
    write(file, text.replace(text.find(from), from.size(), to));
}

void Package::remove(const std::string& file) const {
    std::filesystem::remove(_folder / file);
}

ContentApp::ContentApp(TestOptions options) : TestApp(std::move(options)) {
    loadContent();
}

void ContentApp::restart() {
    TestApp::restart();
    loadContent();
}

void ContentApp::loadContent() {
    // The exit status ends the wait for a load that stops before the marker is logged.
    until(
        [this] { return G::tf.find("VorlaxisManager Loaded") != G::tf.npos || runtime().exitStatus() != 0; });
}

}  // namespace vorlax
