#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include "managers/AppSettingsManager.h"
#include "managers/EpisodeManager.h"
#include "managers/SyncGameManager.h"
#include "platform/sound/SoundManager.h"
#include "tests/game/content/ContentApp.h"

namespace vorlax {
namespace {

using namespace testing;

constexpr int kOldBest = 2500;
constexpr int kNewBest = 4100;
constexpr int kPlayedGames[] = {1, 9, 20};

int writesLeft = 0;

/// Makes the process die in the middle of the database's `number`th write.
void dieAtWrite(int number) {
    writesLeft = number;
    const auto write = +[](int file, const void* bytes, size_t count, off64_t offset) -> ssize_t {
        if (--writesLeft > 0) return pwrite64(file, bytes, count, offset);
        std::ignore = pwrite64(file, bytes, count / 2, offset);
        return raise(SIGKILL);
    };
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(write));
}

/// Starts up, sets a best and banks an episode in a process of its own. False when that was killed.
bool survivesPlaying(const std::string& storage, int fatalWrite) {
    const pid_t child = fork();
    if (child == 0) {
        dieAtWrite(fatalWrite);
        ContentApp app({.storage = storage});
        GameManager::submitGameScore(game(1, 1), kNewBest);
        SyncGameManager::init(17);
        SyncGameManager::getGameDOByNo(1)->syncPlayed = GameDO::kWon;
        SyncGameManager::updateScore();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0);
    return WIFEXITED(status);
}

TEST(Kill, DuringStartUpOrASaveLeavesTheOldProgressOrTheNew) {
    const TemporaryFolder saved;
    {
        ContentApp app({.storage = saved.path()});
        for (const int id : kPlayedGames) {
            GameManager::submitGameScore(game(id, 1), kOldBest);
            // A last play that differs from the best gives the next start-up something to write.
            GameManager::submitGameScore(game(id, 1), 0);
        }
        AppSettingsManager::toggleSettingByName("mute");
    }

    // Saving the whole store takes more writes than this, so every save is hit.
    constexpr int kStride = 41;
    int kills = 0;
    for (bool survived = false; !survived; kills += !survived) {
        SCOPED_TRACE(kills);
        const TemporaryFolder storage;
        copyPath(saved.path(), storage.path());
        survived = survivesPlaying(storage.path(), 1 + kills * kStride);

        ContentApp app({.storage = storage.path()});
        ASSERT_THAT(app.errors(), IsEmpty());
        const int banked = EpisodeManager::zudoruzCount();
        for (const int id : kPlayedGames) {
            EXPECT_GE(game(id, 1)->highScore(), id == 1 && banked ? kNewBest : kOldBest);
            EXPECT_FALSE(game(id, 2)->locked());
        }
        EXPECT_GE(banked, survived ? 1 : 0);
        EXPECT_EQ(EpisodeManager::powerupCount(), banked);
        EXPECT_EQ(EpisodeManager::ticksTotal(), banked);
        EXPECT_TRUE(SoundManager::isMuted());
    }
    EXPECT_GT(kills, 3);
}

}  // namespace
}  // namespace vorlax
