/*
 * Parses a pattern once into inclusive ranges of code points, a single character being a range of
 * one, and tests characters against them.
 */
#include "platform/ui/CharacterRestriction.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace platform {

CharacterRestriction::CharacterRestriction(std::string_view pattern) {
    const std::u32string characters = decodeUtf8(pattern);
    std::size_t at = 0;
    const auto hasTwoMore = [&] { return at + 1 < characters.size(); };
    const auto take = [&] {
        // A backslash that ends the pattern has nothing to escape and stands for itself.
        at += characters[at] == U'\\' && hasTwoMore() ? 1 : 0;
        return characters[at++];
    };
    while (at < characters.size()) {
        const char32_t first = take();
        // A hyphen needs a character after it to form a range, so "a-" allows "a" and "-".
        const bool isRange = hasTwoMore() && characters[at] == U'-';
        at += isRange ? 1 : 0;
        _ranges.emplace_back(first, isRange ? take() : first);
    }
}

bool CharacterRestriction::allows(char32_t character) const {
    return _ranges.empty() || std::ranges::any_of(_ranges, [character](const auto& range) {
               return character >= range.first && character <= range.second;
           });
}

} // namespace platform
