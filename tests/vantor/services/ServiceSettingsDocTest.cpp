#include "platform/core/Files.h"
#include "support/TestEnvironment.h"

#include <regex>
#include <set>

namespace {

using namespace support;

std::set<std::string> namesIn(const char* file, const char* pattern) {
    const std::string text = readFile(sourcePath(file));
    const std::regex name(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), name, 1), std::sregex_token_iterator()};
}

TEST(ServiceSettings, TheDocumentListsExactlyThoseThatExist) {
    EXPECT_EQ(namesIn("docs/services.md", "CADENZO_([A-Z_]+)"),
              namesIn("src/vantor/constants/ServiceSettings.h", "\\{\"([A-Z_]+)\"\\}"));
}

} // namespace
