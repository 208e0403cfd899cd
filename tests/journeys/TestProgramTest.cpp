#include "platform/audio/Sound.h"
#include "support/Game.h"
#include "support/MusicFiles.h"
#include "support/Process.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace support;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Set for the programs that the tests below start, which then have a sample of each way in which a test can end.
constexpr const char* SAMPLES = "CADENZO_TEST_SAMPLES";

/// Each sample first checks that it is the only test in its process.
class Sample : public testing::Test {
public:
    explicit Sample(std::function<void()> body) : _body(std::move(body)) {}

    void TestBody() override {
        static int testsInThisProcess = 0;
        ASSERT_EQ(++testsInThisProcess, 1) << "another test ran in this process before";
        // And that it starts as it would on its own, whatever signals the program's caller ignored or blocked.
        sigset_t blocked;
        pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
        for (const int signal : {SIGCHLD, SIGPIPE, SIGINT, SIGTERM, SIGUSR1}) {
            struct sigaction action {};
            sigaction(signal, nullptr, &action);
            ASSERT_EQ(action.sa_handler, SIG_DFL) << strsignal(signal);
            ASSERT_FALSE(sigismember(&blocked, signal)) << strsignal(signal);
        }
        _body();
    }

private:
    std::function<void()> _body;
};

[[maybe_unused]] const bool hasSamples = [] {
    if (!std::getenv(SAMPLES)) {
        return false;
    }
    const std::pair<const char*, std::function<void()>> samples[] = {
        {"Passes", [] {}},
        {"AlsoPasses", [] {}},
        {"Fails", [] { ADD_FAILURE() << "as it should"; }},
        {"Skips", [] { GTEST_SKIP(); }},
        {"Crashes",
         [] {
             // Without leaving a core file behind.
             const rlimit none{};
             setrlimit(RLIMIT_CORE, &none);
             std::abort();
         }},
        {"FailsAsItsProcessEnds", [] { std::atexit([] { std::_Exit(3); }); }},
        {"FailsToFinish", [] { std::exit(0); }},
    };
    for (const auto& [name, body] : samples) {
        testing::RegisterTest("Samples", name, nullptr, nullptr, __FILE__, __LINE__,
                              [body = body]() -> testing::Test* { return new Sample(body); });
    }
    return true;
}();

/// Runs the samples with a temp folder of their own, which must be empty again when they have ended.
CommandResult runSamples(const std::vector<std::string>& flags, bool ignoresChildrensEnds = false) {
    static int runs = 0;
    const std::filesystem::path temp = scratchFolder() / ("temp-" + std::to_string(++runs));
    std::filesystem::create_directories(temp);
    std::vector<std::string> command{"env"};
    if (ignoresChildrensEnds) {
        command.insert(command.end(), {"--ignore-signal", "--block-signal"});
    }
    command.push_back("TMPDIR=" + temp.string());
    command.push_back(std::filesystem::read_symlink("/proc/self/exe"));
    command.insert(command.end(), flags.begin(), flags.end());
    setenv(SAMPLES, "1", 1);
    CommandResult result = runCommand(command);
    unsetenv(SAMPLES);
    std::vector<std::string> leftBehind;
    for (const auto& entry : std::filesystem::directory_iterator(temp)) {
        leftBehind.push_back(entry.path().filename());
    }
    EXPECT_THAT(leftBehind, testing::IsEmpty()) << "left in the temp folder";
    return result;
}

/// CTest counts a test whose output holds gtest's label of a skipped test as skipped, even when it failed.
std::string shown(std::string text) {
    for (std::size_t at = text.find("[  SKIPPED ]"); at != std::string::npos; at = text.find("[  SKIPPED ]", at)) {
        text.replace(at, 12, "[  skipped ]");
    }
    return text;
}

std::size_t occurrences(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

TEST(TestProgram, RunsEachChosenTestInAProcessOfItsOwnAndSumsUpHowTheyEnded) {
    const struct {
        std::vector<std::string> flags;
        int status;
        std::size_t runs;
        /// Tests whose process failed in a way that gtest's own lines don't show.
        std::size_t explained;
        std::vector<std::string> lines;
        /// Whether the samples' program starts with every signal ignored and blocked, SIGCHLD among them, as some
        /// callers leave them.
        bool ignoresChildrensEnds = false;
    } cases[] = {
        {{"--gtest_filter=Samples.*"},
         1,
         7,
         3,
         {"Note: Google Test filter = Samples.*\n[==========] Running 7 tests from 1 test suite.\n",
          "[  SKIPPED ] Samples.Skips (", "signal 6 (Aborted).\n[  FAILED  ] Samples.Crashes (",
          "exited with status 3 after it.\n[  FAILED  ] Samples.FailsAsItsProcessEnds (",
          "ended, with status 0, before the test did.\n[  FAILED  ] Samples.FailsToFinish (",
          "[----------] 7 tests from Samples (", "[==========] 7 tests from 1 test suite ran. (",
          "[  PASSED  ] 2 tests.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Samples.Skips\n"
          "[  FAILED  ] 4 tests, listed below:\n[  FAILED  ] Samples.Fails\n[  FAILED  ] Samples.Crashes\n"
          "[  FAILED  ] Samples.FailsAsItsProcessEnds\n[  FAILED  ] Samples.FailsToFinish\n\n 4 FAILED TESTS\n"}},
        {{"--gtest_filter=Samples.Passes:Samples.FailsAsItsProcessEnds"},
         1,
         2,
         1,
         {"exited with status 3 after it.\n[  FAILED  ] Samples.FailsAsItsProcessEnds (",
          "[  PASSED  ] 1 test.\n[  FAILED  ] 1 test, listed below:\n[  FAILED  ] Samples.FailsAsItsProcessEnds\n"},
         true},
        {{"--gtest_filter=Samples.*Passes:Samples.Skips", "--gtest_repeat=2"},
         0,
         6,
         0,
         {"Repeating all tests (iteration 2) . . .",
          "[  PASSED  ] 2 tests.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Samples.Skips\n"}},
        {{"--gtest_filter=Samples.*-Samples.*Fails*:Samples.Crashes"},
         0,
         3,
         0,
         {"[==========] 3 tests from 1 test suite ran. ("}},
        {{"--gtest_filter=Samples.Fails:Samples.Crashes:Samples.FailsAsItsProcessEnds", "--gtest_fail_fast"},
         1,
         3,
         0,
         {"[  PASSED  ] 0 tests.\n[  SKIPPED ] 2 tests, listed below:\n[  SKIPPED ] Samples.Crashes\n"
          "[  SKIPPED ] Samples.FailsAsItsProcessEnds\n[  FAILED  ] 1 test, listed below:\n[  FAILED  ] "
          "Samples.Fails\n"}},
    };
    for (const auto& [flags, status, runs, explained, lines, ignoresChildrensEnds] : cases) {
        SCOPED_TRACE(flags.front());
        const CommandResult result = runSamples(flags, ignoresChildrensEnds);
        EXPECT_EQ(result.status, status);
        // A test that fails fast skips the rest, each with a run line of its own.
        EXPECT_EQ(occurrences(result.output, "[ RUN      ] Samples."), runs);
        EXPECT_EQ(occurrences(result.output, "The test's process"), explained);
        for (const std::string& line : lines) {
            EXPECT_TRUE(result.output.find(line) != std::string::npos) << "missing: " << shown(line);
        }
        EXPECT_EQ(result.output.find("another test ran"), std::string::npos);
        if (HasFailure()) {
            std::cout << shown(result.output);
        }
    }
}

TEST(EarlierRun, RefusesAtOnceWhileASoundPlaysOrOnceTheGameHasStarted) {
    const auto earlierRun = [] { inEarlierRun([] { ADD_FAILURE() << "the earlier run ran"; }); };
    const auto sound = make<Sound>(AudioData(makeMusicFile("hum.wav", {.seconds = 1})))->play();
    EXPECT_THAT(earlierRun, ThrowsMessage<std::logic_error>(HasSubstr("while sounds played")));
    sound->stop();

    startGame();
    EXPECT_THAT(earlierRun, ThrowsMessage<std::logic_error>(HasSubstr("after the game had started. Call it before")));
}
