#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A regular expression that the player typed. It never fails or hangs: one that is invalid, or that turns out to run
/// away, is searched for as plain text.
class SearchPattern {
public:
    explicit SearchPattern(std::string pattern);
    ~SearchPattern();

    /// Whether it matches anywhere in the UTF-8 text.
    bool isFoundIn(std::string_view text);
    /// It can turn true in any search; earlier answers were then still those of the expression.
    bool isPlainText() const { return !_compiled; }

private:
    struct Compiled;

    std::string _pattern;
    std::unique_ptr<Compiled> _compiled;
};

} // namespace platform
