#include "support/TestProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace support {
namespace {

/// Names the descriptor on which a test's process tells its parent how the test ended: one letter, P, S or F.
constexpr std::string_view REPORT_FLAG = "--report_to_fd=";
constexpr int REPORT_DESCRIPTOR = 3;

enum class Outcome { PASSED, SKIPPED, FAILED };

using Clock = std::chrono::steady_clock;

long long millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::string count(std::size_t number, const char* what) {
    return std::to_string(number) + " " + what + (number == 1 ? "" : "s");
}

/// On the same terms as gtest's own printer.
bool usesColour() {
    std::string flag = GTEST_FLAG_GET(color);
    std::ranges::transform(flag, flag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (flag == "auto") {
        static constexpr std::string_view COLOUR_TERMINALS[] = {
            "xterm",         "xterm-color",  "xterm-256color",        "screen", "screen-256color", "tmux",
            "tmux-256color", "rxvt-unicode", "rxvt-unicode-256color", "linux",  "cygwin"};
        const char* terminal = std::getenv("TERM");
        return isatty(STDOUT_FILENO) && terminal &&
               std::ranges::find(COLOUR_TERMINALS, terminal) != std::end(COLOUR_TERMINALS);
    }
    return flag == "yes" || flag == "true" || flag == "t" || flag == "1";
}

/// The tests that the flags choose, suite by suite. gtest works them out as it lists them, so this lists them into
/// nothing.
std::vector<std::pair<const testing::TestSuite*, std::vector<const testing::TestInfo*>>> chosenTests() {
    const std::string output = GTEST_FLAG_GET(output);
    GTEST_FLAG_SET(output, "");
    GTEST_FLAG_SET(list_tests, true);
    std::fflush(stdout);
    const int standardOutput = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
    [[maybe_unused]] const int listed = RUN_ALL_TESTS();
    std::fflush(stdout);
    dup2(standardOutput, STDOUT_FILENO);
    close(standardOutput);
    GTEST_FLAG_SET(list_tests, false);
    GTEST_FLAG_SET(output, output);

    std::vector<std::pair<const testing::TestSuite*, std::vector<const testing::TestInfo*>>> chosen;
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    for (int i = 0; i < program.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *program.GetTestSuite(i);
        if (suite.should_run()) {
            chosen.emplace_back(&suite, std::vector<const testing::TestInfo*>());
            for (int j = 0; j < suite.total_test_count(); ++j) {
                if (suite.GetTestInfo(j)->should_run()) {
                    chosen.back().second.push_back(suite.GetTestInfo(j));
                }
            }
        }
    }
    return chosen;
}

/// Prints what gtest's printer would, for tests that ran elsewhere.
class Report {
public:
    Report() : _colour(usesColour()), _brief(GTEST_FLAG_GET(brief)) {}

    bool brief() const { return _brief; }

    void label(const char* colour, std::string_view text, bool always = false) const {
        if (!text.empty() && (!_brief || always)) {
            const std::string shown(text);
            std::fputs((_colour ? "\033[0;" + std::string(colour) + "m" + shown + "\033[m" : shown).c_str(), stdout);
        }
    }
    void line(const char* colour, std::string_view text, const std::string& rest, bool always = false) const {
        label(colour, text, always);
        if (!_brief || always) {
            std::printf("%s\n", rest.c_str());
        }
    }

    static constexpr const char* GREEN = "32";
    static constexpr const char* RED = "31";
    static constexpr const char* YELLOW = "33";

private:
    bool _colour;
    bool _brief;
};

std::string fullName(const testing::TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
}

std::string parameterComment(const testing::TestInfo& test) {
    return test.value_param() ? std::string(", where GetParam() = ") + test.value_param() : "";
}

/// Runs this program on `test` alone, with its output going where ours goes. The reason is empty unless the process
/// failed in a way that its own lines don't show.
std::pair<Outcome, std::string> runAlone(const std::vector<std::string>& arguments, const std::string& test) {
    std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe")};
    command.insert(command.end(), arguments.begin() + 1, arguments.end());
    // The last of a flag's values counts. Colour needs no flag, since the test's output goes where ours goes.
    command.push_back("--gtest_filter=" + test);
    if (GTEST_FLAG_GET(repeat) != 1) {
        command.emplace_back("--gtest_repeat=1");
    }
    if (!GTEST_FLAG_GET(output).empty()) {
        // Each test would write over the report of the one before.
        command.emplace_back("--gtest_output=");
    }
    command.push_back(std::string(REPORT_FLAG) + std::to_string(REPORT_DESCRIPTOR));
    std::vector<char*> argv;
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // A process that crashes or ends early leaves its scratch folder behind, so each test gets a temp folder of its
    // own, which goes when the test's process has ended, however it ended.
    std::string temp = std::filesystem::temp_directory_path() / "cadenzo-run-XXXXXX";
    if (!mkdtemp(temp.data())) {
        return {Outcome::FAILED, "No temp folder for the test's process."};
    }
    const auto removeTemp = [&] {
        std::error_code ignored;
        std::filesystem::remove_all(temp, ignored);
    };
    std::vector<std::string> environment{"TMPDIR=" + temp};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("TMPDIR=")) {
            environment.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        removeTemp();
        return {Outcome::FAILED, "No pipe to the test's process."};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], REPORT_DESCRIPTOR);
    // Whatever the caller ignored or blocked, a test runs as it would on its own.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::fflush(nullptr);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    int status = 0;
    int waited = 0;
    while (error == 0 && (waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    const int waitError = waited < 0 ? errno : 0;
    removeTemp();
    // Read without waiting: what the test wrote is there by now, and something that it started may hold the pipe.
    char said = 0;
    fcntl(report[0], F_SETFL, O_NONBLOCK);
    if (error != 0 || read(report[0], &said, 1) != 1) {
        said = 0;
    }
    close(report[0]);

    if (error != 0) {
        return {Outcome::FAILED, std::string("The test's process did not start: ") + std::strerror(error) + "."};
    }
    if (waitError != 0) {
        // Without its status nothing says that the process ended well.
        return {Outcome::FAILED,
                std::string("The test's process could not be waited for: ") + std::strerror(waitError) + "."};
    }
    if (WIFSIGNALED(status)) {
        return {Outcome::FAILED, "The test's process was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                     strsignal(WTERMSIG(status)) + ")."};
    }
    const int exitStatus = WEXITSTATUS(status);
    if (said == 'F') {
        return {Outcome::FAILED, ""};
    }
    if (said == 0) {
        return {Outcome::FAILED,
                "The test's process ended, with status " + std::to_string(exitStatus) + ", before the test did."};
    }
    if (exitStatus != 0) {
        return {Outcome::FAILED, "The test's process exited with status " + std::to_string(exitStatus) + " after it."};
    }
    return {said == 'S' ? Outcome::SKIPPED : Outcome::PASSED, ""};
}

/// Prints only what gtest's own printer says about the test itself, then tells the parent how it went.
class ParentsReporter : public testing::EmptyTestEventListener {
public:
    ParentsReporter(testing::TestEventListener* printer, int descriptor) : _printer(printer), _descriptor(descriptor) {}

private:
    void OnTestStart(const testing::TestInfo& test) override { _printer->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { _printer->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override {
        _printer->OnTestEnd(test);
        const char outcome = test.result()->Failed() ? 'F' : test.result()->Skipped() ? 'S' : 'P';
        std::fflush(stdout);
        if (_descriptor >= 0 && write(_descriptor, &outcome, 1) == 1) {
            close(std::exchange(_descriptor, -1));
        }
    }

    std::unique_ptr<testing::TestEventListener> _printer;
    int _descriptor;
};

} // namespace

bool choosesSeveralTests(const std::vector<std::string>& arguments) {
    // gtest leaves the flags that ask for its help, and shows it in place of running anything.
    const bool asksForHelp = std::ranges::any_of(arguments, [](const std::string& argument) {
        return argument == "--help" || argument == "-h" || argument == "-?" || argument == "/?" ||
               argument.starts_with("--gtest_");
    });
    // CTest's runs, gtest's own for death tests and ours name one test. Ours never pass a test on, whatever its name.
    const bool isOneOfOurs =
        std::ranges::any_of(arguments, [](const std::string& argument) { return argument.starts_with(REPORT_FLAG); });
    return !asksForHelp && !isOneOfOurs && !GTEST_FLAG_GET(list_tests) &&
           GTEST_FLAG_GET(internal_run_death_test).empty() &&
           GTEST_FLAG_GET(filter).find_first_of("*?:-") != std::string::npos;
}

int runEachTestAlone(const std::vector<std::string>& arguments) {
    // A caller that ignores its children's ends would have them reaped unseen, and their statuses lost.
    signal(SIGCHLD, SIG_DFL);
    const auto chosen = chosenTests();
    const Report report;
    const char* shards = std::getenv("GTEST_TOTAL_SHARDS");
    const std::string shardNote = shards && std::getenv("GTEST_SHARD_INDEX")
                                      ? "Note: This is test shard " +
                                            std::to_string(std::atoi(std::getenv("GTEST_SHARD_INDEX")) + 1) + " of " +
                                            shards + ".\n"
                                      : "";
    // The shard is chosen; each test's own process runs all that it is given.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    if (!GTEST_FLAG_GET(output).empty()) {
        std::fprintf(stderr, "Note: each test runs in a process of its own, so --gtest_output writes nothing. Name one "
                             "test to have its report.\n");
    }
    std::size_t testCount = 0;
    for (const auto& [suite, tests] : chosen) {
        testCount += tests.size();
    }
    const std::string tests = count(testCount, "test") + " from " + count(chosen.size(), "test suite");
    const bool printsTime = GTEST_FLAG_GET(print_time);
    const auto total = [&](Clock::time_point start) {
        return printsTime ? " (" + std::to_string(millisecondsSince(start)) + " ms total)" : std::string();
    };

    bool hasFailed = false;
    const int repeat = GTEST_FLAG_GET(repeat);
    for (int iteration = 0; repeat < 0 || iteration < repeat; ++iteration) {
        if (repeat != 1) {
            report.line("", "", "\nRepeating all tests (iteration " + std::to_string(iteration + 1) + ") . . .\n");
        }
        if (GTEST_FLAG_GET(filter) != "*") {
            report.line(Report::YELLOW, "Note: Google Test filter = " + GTEST_FLAG_GET(filter), "");
        }
        if (!shardNote.empty()) {
            report.label(Report::YELLOW, shardNote);
        }
        report.line(Report::GREEN, "[==========] ", "Running " + tests + ".");
        const auto start = Clock::now();
        std::vector<std::string> skipped;
        std::vector<std::string> failed;
        if (testCount > 0) {
            report.line(Report::GREEN, "[----------] ", "Global test environment set-up.");
        }
        for (const auto& [suite, suiteTests] : chosen) {
            report.line(Report::GREEN, "[----------] ", count(suiteTests.size(), "test") + " from " + suite->name());
            const auto suiteStart = Clock::now();
            for (const testing::TestInfo* test : suiteTests) {
                const std::string name = fullName(*test);
                if (!failed.empty() && GTEST_FLAG_GET(fail_fast)) {
                    report.line(Report::GREEN, "[ RUN      ] ", name);
                    report.line(Report::GREEN, "[  SKIPPED ] ", name + " (0 ms)");
                    skipped.push_back(name + parameterComment(*test));
                    continue;
                }
                const auto testStart = Clock::now();
                const auto [outcome, reason] = runAlone(arguments, name);
                if (!reason.empty()) {
                    std::printf("%s\n", reason.c_str());
                    report.line(Report::RED, "[  FAILED  ] ",
                                name + parameterComment(*test) + " (" + std::to_string(millisecondsSince(testStart)) +
                                    " ms)",
                                true);
                }
                if (outcome == Outcome::SKIPPED) {
                    skipped.push_back(name + parameterComment(*test));
                } else if (outcome == Outcome::FAILED) {
                    failed.push_back(name + parameterComment(*test));
                }
            }
            if (printsTime) {
                report.line(Report::GREEN, "[----------] ",
                            count(suiteTests.size(), "test") + " from " + suite->name() + total(suiteStart) + "\n");
            }
        }
        if (testCount > 0) {
            report.line(Report::GREEN, "[----------] ", "Global test environment tear-down");
        }

        report.line(Report::GREEN, "[==========] ", tests + " ran." + total(start), true);
        report.line(Report::GREEN, "[  PASSED  ] ", count(testCount - skipped.size() - failed.size(), "test") + ".",
                    true);
        // A brief report counts the skipped tests, and lists neither them nor the failed ones.
        if (!skipped.empty() && report.brief()) {
            report.line(Report::GREEN, "[  SKIPPED ] ", count(skipped.size(), "test") + ".", true);
        } else if (!skipped.empty()) {
            report.line(Report::GREEN, "[  SKIPPED ] ", count(skipped.size(), "test") + ", listed below:");
            for (const std::string& name : skipped) {
                report.line(Report::GREEN, "[  SKIPPED ] ", name);
            }
        }
        if (!failed.empty() && !report.brief()) {
            report.line(Report::RED, "[  FAILED  ] ", count(failed.size(), "test") + ", listed below:");
            for (const std::string& name : failed) {
                report.line(Report::RED, "[  FAILED  ] ", name);
            }
            std::printf("\n%2zu FAILED TEST%s\n", failed.size(), failed.size() == 1 ? "" : "S");
        }
        std::fflush(stdout);
        hasFailed = hasFailed || !failed.empty();
    }
    return hasFailed ? 1 : 0;
}

void reportToTheParent(const std::vector<std::string>& arguments) {
    const auto flag =
        std::ranges::find_if(arguments, [](const std::string& argument) { return argument.starts_with(REPORT_FLAG); });
    // A death test's own process gets the same command line, but it is not the one that reports.
    if (flag == arguments.end() || !GTEST_FLAG_GET(internal_run_death_test).empty()) {
        return;
    }
    const int descriptor = std::stoi(flag->substr(REPORT_FLAG.size()));
    // Nothing that the test starts may keep the parent waiting.
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new ParentsReporter(listeners.Release(listeners.default_result_printer()), descriptor));
}

} // namespace support
