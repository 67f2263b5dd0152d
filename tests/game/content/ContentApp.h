#pragma once

#include <gmock/gmock.h>

#include "dataObjects/StoredForm.h"
#include "managers/GameManager.h"
#include "managers/Store.h"
#include "tests/support/TestApp.h"

namespace vorlax {

/// A copy of the packaged data files that a test may edit, beside the real assets.
class Package {
public:
    Package();

    const std::string& path() const { return _folder.path(); }
    void write(const std::string& file, std::string_view text) const { writeFile(_folder / file, text); }
    /// Replaces the first `from` of the file, which has to hold one.
    void edit(const std::string& file, std::string_view from, std::string_view to) const;
    void remove(const std::string& file) const;

private:
    TemporaryFolder _folder;
};

/// The application, run just until its content is loaded. Closing it saves nothing, like a kill.
class ContentApp : public TestApp {
public:
    explicit ContentApp(TestOptions options = {});
    explicit ContentApp(const Package& package) : ContentApp({.appFolder = package.path()}) {}

    void restart() override;

private:
    void loadContent();
};

inline Ref<GameDO> game(int id, int difficulty) {
    return GameManager::getGameByIdAndDifficulty(id, difficulty);
}

}  // namespace vorlax
