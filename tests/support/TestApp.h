#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Layer.h"
#include "tests/support/SceneQuery.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {

/// The real application, from its first frame, on the virtual clock.
///
///     TestApp app({.width = 480, .height = 320, .dpi = 163});
///     ASSERT_TRUE(app.untilText("About"));
///     app.tapText("About");
///     EXPECT_TRUE(app.until("About"));
///
/// A test of a widget or a game starts from `app.emptyStage()`.
class TestApp : public TestRuntime {
public:
    explicit TestApp(TestOptions options = {});

    void restart() override;

    /// Runs until everything is loaded and the first screen is built. Throws, with the reason, if that fails.
    void finishLoading();
    /// The foreground stage, with all content loaded: no screen, no box, and no greeting on its way.
    Stage& emptyStage();

    using TestRuntime::until;
    /// Runs until a screen, or a page or anything else that is showing, is of the class with that name.
    bool until(std::string_view className, double limitSeconds = kDefaultLimitSeconds);
    /// Runs until a showing text contains `part`.
    bool untilText(std::string_view part, double limitSeconds = kDefaultLimitSeconds);

    // These tap the middle of something that is showing, and throw when it is not.

    using TestRuntime::tap;
    void tap(const DisplayObject& object);
    /// A whole match comes before a partial one, and the topmost first.
    void tapText(std::string_view text);
    /// The topmost object of that `name`; an icon button's is its id, such as "HOME_BTN".
    void tapNamed(std::string_view name);

    /// The class name of the current screen, or before there is one of the start-up state.
    std::string screen();
    /// The class name of the play-with-the-show page that is showing; empty without one.
    std::string page();
    /// The names of the sprite sheets that are loaded.
    std::vector<std::string> loadedSheets();
    /// Every text that can be seen, the topmost last.
    std::vector<std::string> texts();
    bool hasText(std::string_view part) { return findText(part).has_value(); }
    /// Where the text that `tapText` would choose lies. A line break counts as a space.
    std::optional<Rectangle> findText(std::string_view text);
    /// The topmost showing object of that `name`, or none.
    DisplayObject* findNamed(std::string_view name);

    /// Every object of the class on any layer, showing or not, in drawing order.
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        for (Stage* stage : stages()) {
            for (T* match : findAllBelow<T>(*stage)) found.push_back(match);
        }
        return found;
    }

    /// The first of those, or none.
    template <class T>
    T* find() {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    /// In drawing order.
    std::vector<Stage*> stages();
    std::vector<DrawnText> placedTexts();
};

}  // namespace vorlax
