#include "support/TestEnvironment.h"
#include "support/TestProcesses.h"

#include <iostream>

namespace {

/// Fails a test that leaves an uncaught error behind, and shows a failed test's last traces.
class Aftermath : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        EXPECT_THAT(support::takeUncaughtErrors(), testing::IsEmpty());
        if (test.result()->Failed()) {
            const auto lines = support::traces();
            for (std::size_t i = lines.size() - std::min<std::size_t>(lines.size(), 8); i < lines.size(); ++i) {
                std::cout << "trace: " << lines[i] << '\n';
            }
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> commandLine(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (support::choosesSeveralTests({argv, argv + argc})) {
        return support::runEachTestAlone(commandLine);
    }
    // Before the aftermath, which then has its say before the test's end is reported.
    support::reportToTheParent(commandLine);
    testing::UnitTest::GetInstance()->listeners().Append(new Aftermath());
    support::useTestEnvironment();
    return RUN_ALL_TESTS();
}
