/*
 * Searches text with a PCRE2 expression and falls back to a plain search for the pattern itself.
 * The constructor compiles once; a null `_compiled` is the sole sign of plain mode, and nothing
 * leaves that mode again.
 */
#include "platform/text/SearchPattern.h"

#include "platform/core/Strings.h"

// PCRE2 needs this before its header is included.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace platform {

namespace {

/// Ample for an honest search in a title, and low enough to be spent on each of thousands of titles.
constexpr uint32_t MATCH_LIMIT = 2000;
constexpr uint32_t OPTIONS =
    PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_MATCH_UNSET_BACKREF;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

} // namespace

struct SearchPattern::Compiled {
    Owned<pcre2_code> code{nullptr, pcre2_code_free};
    // Only the fact of a match counts, so one pair of offsets is enough. With more groups PCRE2
    // returns 0, which still counts as found.
    Owned<pcre2_match_data> match{pcre2_match_data_create(1, nullptr), pcre2_match_data_free};
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

SearchPattern::SearchPattern(std::string pattern)
    : _pattern(std::move(pattern)), _compiled(std::make_unique<Compiled>()) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    _compiled->code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(_pattern.data()), _pattern.size(), OPTIONS, &error,
                                        &errorOffset, nullptr));
    pcre2_set_match_limit(_compiled->limits.get(), MATCH_LIMIT);
    if (!_compiled->code) {
        _compiled.reset();
    }
}

SearchPattern::~SearchPattern() = default;

bool SearchPattern::isFoundIn(std::string_view text) {
    if (_compiled) {
        const int result = pcre2_match(_compiled->code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                                       0, _compiled->match.get(), _compiled->limits.get());
        if (result >= 0 || result == PCRE2_ERROR_NOMATCH) {
            return result >= 0;
        }
        // Any other error, such as reaching the match limit, gives up the expression for good, so
        // later searches don't pay for it again.
        _compiled.reset();
    }
    return contains(text, _pattern);
}

} // namespace platform
