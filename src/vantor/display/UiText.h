#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// An interface text that many places show: `static constexpr SharedText BACK{"Back"};`, read as `BACK()`.
/// It holds only the English source, so it is safe to declare before the locale table is loaded.
class SharedText {
public:
    /// The suffix is appended after the lookup, in every language.
    constexpr explicit SharedText(std::string_view source, std::string_view suffix = {})
        : _source(source), _suffix(suffix) {}

    /// The text in the language that the app was started in.
    std::string operator()() const;

private:
    std::string_view _source;
    std::string_view _suffix;
};

/// A text on its way to the screen. A plain string is an English source text and gets translated; what belongs to
/// the player (a song's title, a friend's name) is passed as `verbatim(text)`.
class UiText {
public:
    UiText() = default;
    UiText(const char* source) : _text(source) {}
    UiText(std::string_view source) : _text(source) {}
    UiText(std::string source) : _text(std::move(source)) {}

    bool empty() const { return _text.empty(); }
    bool isVerbatim() const { return _isVerbatim; }
    const std::string& source() const { return _text; }
    /// What the player reads.
    std::string shown() const;
    /// This text, or `fallback` when it is empty.
    UiText orElse(const UiText& fallback) const { return empty() ? fallback : *this; }

private:
    friend UiText verbatim(std::string text);

    std::string _text;
    bool _isVerbatim = false;
};

/// A text that is shown as it is, so that a song called "Friends" keeps its name in every language.
inline UiText verbatim(std::string text) {
    UiText result(std::move(text));
    result._isVerbatim = true;
    return result;
}

} // namespace vantor
