#include "platform/text/SearchPattern.h"
#include "support/TestEnvironment.h"

namespace {

using namespace support;

TEST(SearchPattern, ASearchThatWouldTakeTooLongIsStoppedAndLooksForThePlainText) {
    // A repeated word costs some hundreds of steps in a long title, and is still searched as an expression.
    SearchPattern repeatedWord("(\\w+).*\\1");
    EXPECT_TRUE(repeatedWord.isFoundIn("symphony no. 9 in d minor, op. 125 - iv. presto - allegro assai (live at the "
                                       "royal albert hall, 1987)"));
    EXPECT_FALSE(repeatedWord.isPlainText());

    // Nested repeats try every way to split a run of letters, here about a million: thousands of such titles would
    // stall the list for minutes.
    const std::string runaway = "(a+)+$";
    SearchPattern pattern(runaway);
    EXPECT_TRUE(pattern.isFoundIn(std::string(20, 'a') + "! " + runaway));
    EXPECT_TRUE(pattern.isPlainText());
}

} // namespace
