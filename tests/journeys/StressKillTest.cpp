#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "support/Game.h"
#include "support/Stress.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <random>
#include <thread>

namespace cadenzo {
namespace {

using namespace support;

/// What the runs tell the test, in memory that outlives them.
struct Progress {
    std::atomic<bool> isWriting = false;
    // The number of the last write that was finished, for each thing that is saved.
    int profile = 0;
    int records = 0;
    int cache = 0;
};

constexpr int RECORDED_SONGS = 100;
constexpr std::size_t BEATS_A_SONG = 50;

std::string recordedSong(int write) {
    return fmt::format("recorded-{}", write % RECORDED_SONGS);
}

std::string cachedSong(int write) {
    return fmt::format("cached-{}", write);
}

/// The write that was under way at the kill may have been finished or not; nothing else will do.
void expectOldOrNew(const char* what, int& finished, const std::function<bool(int write)>& isStateAfter) {
    if (isStateAfter(finished + 1)) {
        ++finished;
    } else {
        EXPECT_TRUE(finished == 0 || isStateAfter(finished)) << what << " after write " << finished;
    }
}

void checkWhatWasSaved(Progress& progress) {
    SaveSlotManager* songs = SaveSlotManager::CURRENT_MANAGER();
    expectOldOrNew("the profile", progress.profile,
                   [](int write) { return PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance() == write; });
    expectOldOrNew("the records", progress.records, [songs](int write) {
        for (int each = std::max(1, write - RECORDED_SONGS + 1); each <= write; ++each) {
            const SongSlotData* record = songs->getFileRecord(recordedSong(each));
            if (!record || record->_lastDate != each) {
                return false;
            }
        }
        return true;
    });
    expectOldOrNew("the beat cache", progress.cache,
                   [songs](int write) { return songs->getFileBeats(cachedSong(write)).size() == BEATS_A_SONG; });
    EXPECT_FALSE(traced("damaged") || traced("set aside"));
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
}

[[noreturn]] void writeForEver(Progress& progress) {
    SaveSlotManager* songs = SaveSlotManager::CURRENT_MANAGER();
    const std::vector<Beat> beats(BEATS_A_SONG);
    for (progress.isWriting = true;;) {
        // The profile is written so much faster than the files that a kill would hardly ever meet a single write.
        for (int i = 0; i < 10; ++i) {
            PlayerProxy::CURRENT_PROXY()->addCoin(1);
            ++progress.profile;
        }
        manualClock().setDate({progress.records + 1.0});
        songs->saveMarkDate(recordedSong(progress.records + 1));
        ++progress.records;
        songs->saveBeatsOnFile(cachedSong(progress.cache + 1), true, beats);
        ++progress.cache;
    }
}

/// Starts the game in a process of its own, which checks what the last one left and then writes until it is killed.
pid_t startWriter(Progress& progress) {
    progress.isWriting = false;
    std::fflush(nullptr);
    const pid_t run = fork();
    if (run != 0) {
        return run;
    }
    guarded([&] {
        startGame();
        checkWhatWasSaved(progress);
        if (!testing::Test::HasFailure()) {
            writeForEver(progress);
        }
    });
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
    std::fflush(nullptr);
    _exit(1);
}

TEST(Stress, AKillInTheMiddleOfSavingLeavesTheOldOrTheNewState) {
    using std::chrono::microseconds;
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Progress& progress = *new (shared) Progress();
    std::mt19937 random(1);

    const int kills = stressRounds(8, 1000);
    for (int round = 0; round < kills; ++round) {
        const pid_t run = startWriter(progress);
        ASSERT_GT(run, 0);
        int status = 0;
        while (!progress.isWriting) {
            ASSERT_EQ(waitpid(run, &status, WNOHANG), 0) << "the start after kill " << round << " failed";
            std::this_thread::sleep_for(microseconds(500));
        }
        std::this_thread::sleep_for(microseconds(random() % 100'000));
        kill(run, SIGKILL);
        waitpid(run, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << round << " ended by itself";
    }

    startGame();
    checkWhatWasSaved(progress);
    EXPECT_GT(progress.profile, 0);
    fmt::print("{} kills among {} writes of the profile, {} of the records and {} of the beat cache\n", kills,
               progress.profile, progress.records, progress.cache);
}

} // namespace
} // namespace cadenzo
