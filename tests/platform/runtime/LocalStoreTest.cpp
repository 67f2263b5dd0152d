/*
 * Checks a JSON store kept in an SQLite file: what a flush preserves, what happens when values or
 * the whole file are damaged, when saving fails and when the process is killed. Most tests fill
 * the data, flush, restart the runtime and read the data again, sometimes changing the file behind
 * the store's back in between. Errors gathered by the test runtime show what was reported and how
 * often.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Shutdown.h"
#include "platform/runtime/LocalStore.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {
namespace {

using namespace testing;
using nlohmann::json;

class Store : public Test {
protected:
    // Looked up anew on each use instead of being held, because after a restart the data has to
    // come from the file again.
    static LocalStore& store() { return LocalStore::getLocal("vorlax"); }
    static std::string file() { return storagePath("vorlax.db"); }

    void saveAndRestart(const json& data) {
        store().data = data;
        ASSERT_TRUE(store().flush());
        test.restart();
    }

    // Opens a second connection to the same file. Call it after a restart and before the store is
    // next used, so that the store meets the change when it loads.
    static void tamper(const char* sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(file().c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    TestRuntime test;
};

TEST_F(Store, KeepsWhatWasFlushedAndNothingElse) {
    saveAndRestart({{"dropped", 1}});
    // The second key would break or empty the table if it were pasted into a statement as text; it
    // has to come back as an ordinary key.
    const json progress = {{"games", {{"1", {{"best", 3120}}}}}, {"'); DROP TABLE entries; --", true}};
    LocalStore::getLocal("other").data["own"] = 2;
    LocalStore::getLocal("other").flush();
    store().data = progress;
    store().flush();
    store().data["unsaved"] = 3;

    test.restart();
    EXPECT_EQ(store().data, progress);
    EXPECT_EQ(LocalStore::getLocal("other").data, json({{"own", 2}}));
    EXPECT_THAT(test.errors(), IsEmpty());
}

TEST_F(Store, OutlivesAManagerThatIsOlderThanIt) {
    // Nothing else flushes in this test, so the value survives only if the store still works when
    // this callback runs during the restart.
    atShutdown([] { store().flush(); });
    store().data["last"] = 1;
    test.restart();
    EXPECT_EQ(store().data["last"], 1);
}

TEST_F(Store, AnUnreadableValueCountsAsAbsentAndIsNamedOnce) {
    saveAndRestart({{"good", 1}, {"bad", 2}, {"none", 3}});
    tamper(
        "UPDATE entries SET value = '{oops' WHERE key = 'bad'; UPDATE entries SET value = NULL WHERE key = "
        "'none'");
    EXPECT_EQ(store().data, json({{"good", 1}}));
    // Loading has already reported this key, so asking again must not add a third error.
    store().reportDamaged("bad");
    // Only the key: a value may be a secret.
    EXPECT_THAT(test.errors(),
                ElementsAre(AllOf(HasSubstr("'bad' in 'vorlax' is damaged"), Not(HasSubstr("oops"))),
                            HasSubstr("'none' in 'vorlax' is damaged")));
}

TEST_F(Store, ADamagedFileIsKeptAsideAndTheGameStartsFresh) {
    const std::pair<const char*, void (*)()> damages[] = {
        {".damaged", [] { writeFile(file(), std::string(5000, 'x')); }},
        {".damaged2", [] { writeFile(file(), readFile(file()).substr(0, 6000)); }},
        {".damaged3", [] { writeFile(file(), readFile(file()).replace(4096, 100, 100, '\xFF')); }},
        {".damaged4", [] { tamper("DROP TABLE entries; CREATE TABLE entries (other)"); }},
    };
    for (const auto& [suffix, damage] : damages) {
        saveAndRestart({{"best", 5}});
        damage();
        // Read before the store is used, since loading moves the damaged file aside and the copy
        // must match it byte for byte.
        const std::string damaged = readFile(file());

        EXPECT_EQ(store().data, json::object()) << suffix;
        EXPECT_TRUE(readFile(file() + suffix) == damaged) << suffix;
    }
    EXPECT_THAT(test.errors(), AllOf(SizeIs(4), Each(HasSubstr("vorlax.db is damaged"))));
}

TEST_F(Store, AFailedSaveIsReportedOnceAndLeavesTheOldProgress) {
    saveAndRestart({{"a", 1}, {"z", 1}});
    // RAISE(FAIL) does not undo rows written before it, so unless the store rolls back the whole
    // save, 'a' could stay at 2 beside the old 'z'.
    tamper(
        "CREATE TRIGGER full BEFORE INSERT ON entries WHEN NEW.key = 'z' BEGIN SELECT RAISE(FAIL, 'disk "
        "full'); END");
    store().data = {{"a", 2}, {"z", 2}};
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(store().flush());
    EXPECT_THAT(test.errors(), ElementsAre(HasSubstr("disk full")));

    test.restart();
    EXPECT_EQ(store().data, json({{"a", 1}, {"z", 1}}));
}

TEST_F(Store, WorksInMemoryWhereThereCanBeNoFile) {
    // /dev/null is not a folder, so nothing can be created beneath it.
    test.options.storage = "/dev/null/vorlax";
    test.restart();
    store().data["best"] = 1;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(store().data["best"], 1);
    EXPECT_THAT(test.errors(), ElementsAre(HasSubstr("progress is not being saved")));
}

TEST_F(Store, KillingTheProcessLeavesOneWholeSave) {
    constexpr int kKeys = 50;
    int saved = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, and the parent never enters it. One save gives all 50
        // keys the same count, so a mixture of counts would reveal a half-written save.
        for (int count = saved + 1; child == 0; ++count) {
            for (int key = 0; key < kKeys; ++key) store().data[std::to_string(key)] = count;
            store().flush();
        }
        // The delay grows from 1 to 48401 microseconds, so that the kill lands at different stages
        // of opening and saving.
        usleep(1 + round * round * 400);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const json& data = store().data;
        const int found = data.value("0", 0);
        EXPECT_GE(found, saved);
        // With nothing saved yet, found is 0 and the data must hold no zeros either.
        EXPECT_EQ(std::count(data.begin(), data.end(), json(found)), found ? kKeys : 0);
        saved = found;
        // Drops the parent's store before the next fork, so that the child opens its own and the
        // parent later reads what that child wrote.
        test.restart();
    }
    EXPECT_THAT(test.errors(), IsEmpty());
}

}  // namespace
}  // namespace vorlax
