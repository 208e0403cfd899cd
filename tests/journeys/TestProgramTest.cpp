#include "platform/audio/Sound.h"
#include "support/Game.h"
#include "support/MusicFiles.h"
#include "support/Process.h"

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
    };
    for (const auto& [name, body] : samples) {
        testing::RegisterTest("Samples", name, nullptr, nullptr, __FILE__, __LINE__,
                              [body = body]() -> testing::Test* { return new Sample(body); });
    }
    return true;
}();

CommandResult runSamples(const std::vector<std::string>& flags) {
    std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe")};
    command.insert(command.end(), flags.begin(), flags.end());
    setenv(SAMPLES, "1", 1);
    CommandResult result = runCommand(command);
    unsetenv(SAMPLES);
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
    } cases[] = {
        {{"--gtest_filter=Samples.*"},
         1,
         6,
         2,
         {"Note: Google Test filter = Samples.*\n[==========] Running 6 tests from 1 test suite.\n",
          "[  SKIPPED ] Samples.Skips (", "signal 6 (Aborted).\n[  FAILED  ] Samples.Crashes (",
          "exited with status 3 after it.\n[  FAILED  ] Samples.FailsAsItsProcessEnds (",
          "[----------] 6 tests from Samples (", "[==========] 6 tests from 1 test suite ran. (",
          "[  PASSED  ] 2 tests.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Samples.Skips\n"
          "[  FAILED  ] 3 tests, listed below:\n[  FAILED  ] Samples.Fails\n[  FAILED  ] Samples.Crashes\n"
          "[  FAILED  ] Samples.FailsAsItsProcessEnds\n\n 3 FAILED TESTS\n"}},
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
    for (const auto& [flags, status, runs, explained, lines] : cases) {
        SCOPED_TRACE(flags.front());
        const CommandResult result = runSamples(flags);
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
