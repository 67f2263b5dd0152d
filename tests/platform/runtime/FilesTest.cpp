/*
 * Checks folder copies, the wording of file errors, and work done in the background for an owner.
 * The background tests start jobs and then run frames, during which the outcomes are handed to the
 * callbacks. Results must come in the order the jobs were started, and an owner that has gone must
 * hear nothing.
 */
#include <gmock/gmock.h>

#include <future>

#include "platform/core/Clock.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {
namespace {

using namespace testing;

TEST(Files, CopiesAFolderOverWhatIsThere) {
    const TemporaryFolder folder;
    writeFile(folder / "from/b.xml", "new");
    writeFile(folder / "from/deep/empty", "");
    writeFile(folder / "to/b.xml", "old");
    writeFile(folder / "to/a.xml", "kept");

    // Copying merges the folders: b.xml is replaced, a.xml stays, and deep arrives with its empty
    // file.
    copyPath(folder / "from", folder / "to");

    EXPECT_THAT(listFolder(folder / "to"), ElementsAre("a.xml", "b.xml", "deep"));
    EXPECT_EQ(readFile(folder / "to/b.xml"), "new");
    EXPECT_EQ(readFile(folder / "to/deep/empty"), "");
}

TEST(Files, ErrorsNameTheFileAndTheReason) {
    const TemporaryFolder folder;
    writeFile(folder / "file", "x");
    const auto says = [](const char* words) { return ThrowsMessage<std::runtime_error>(HasSubstr(words)); };
    EXPECT_THAT([&] { readFile(folder / "absent"); }, says("absent: No such file"));
    EXPECT_THAT([&] { readFile(folder.path()); }, says("Is a directory"));
    // "file" is a plain file, so nothing can be created below it.
    EXPECT_THAT([&] { writeFile(folder / "file/below", ""); }, says("file/below: Not a directory"));
    EXPECT_THAT([&] { listFolder(folder / "absent"); }, says("absent: No such file"));
}

TEST(Background, TheVirtualClockWaitsAndReportsInTheOrderStarted) {
    TestRuntime test;
    writeFile(storagePath("next"), "chained");
    Runtime* owner = &test.runtime();
    std::vector<std::string> heard;
    const auto note = [&](Outcome<std::string> outcome) {
        // All three reports, the chained one included, must come within frame 0: the virtual clock
        // waits for the work.
        EXPECT_EQ(Clock::frame(), 0);
        heard.push_back(outcome.value.value_or(outcome.error));
    };
    std::promise<void> secondIsDone;
    // The first job cannot finish until the second has signalled, so they complete against the
    // order of starting. Both must be able to run at the same time, or this wait would not end.
    const auto first = [&] {
        secondIsDone.get_future().wait();
        return "first";
    };
    const auto second = [&]() -> std::string {
        secondIsDone.set_value();
        throw std::runtime_error("second failed");
    };
    computeInBackground<std::string>(owner, first, [&](Outcome<std::string> outcome) {
        note(outcome);
        // Started from inside a callback, so its outcome comes after that of the second job.
        loadFile(storagePath("next"), owner, note);
    });
    computeInBackground<std::string>(owner, second, note);

    EXPECT_THAT(heard, IsEmpty());
    test.frames();
    EXPECT_THAT(heard, ElementsAre("first", "second failed", "chained"));
}

TEST(Background, NothingIsReportedToAnOwnerThatHasGone) {
    TestRuntime test;
    const auto unexpected = [](const auto&) { ADD_FAILURE(); };
    // The file is absent, so a report would carry an error. This owner is a temporary that nothing
    // in the test keeps, the next load is disposed itself, and the last loses its runtime in the
    // restart.
    loadFile("absent", make<Object>(), unexpected);
    loadFile("absent", &test.runtime(), unexpected)->dispose();
    test.frames();
    loadFile("absent", &test.runtime(), unexpected);
    test.restart();
    test.frames();
}

}  // namespace
}  // namespace vorlax
