#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The characters that may be typed into a text input.
class CharacterRestriction {
public:
    /// The pattern lists the characters; a hyphen between two of them is a range, and a backslash takes the next
    /// one as it is. An empty pattern allows everything.
    explicit CharacterRestriction(std::string_view pattern = {});

    bool allows(char32_t character) const;

private:
    std::vector<std::pair<char32_t, char32_t>> _ranges;
};

} // namespace platform
