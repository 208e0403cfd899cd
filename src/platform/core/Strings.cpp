/*
 * Builds the text helpers on two foundations. Searching and cutting work on bytes, while case
 * changes, counting and shortening decode UTF-8 into code points and encode the result again.
 * `replaceAll` is a `split` followed by a `join`, so it inherits how these treat empty input.
 * Nothing keeps state between calls, but `trim` answers a view into its argument, which must
 * outlive the result.
 */
#include "platform/core/Strings.h"

#include <glib.h>

namespace platform {
namespace {

// The mapping is one character to one, so a letter whose other case needs two, such as the German
// sharp s, stays as it is.
std::string mapCharacters(std::string_view text, gunichar (*map)(gunichar)) {
    std::u32string characters = decodeUtf8(text);
    for (char32_t& character : characters) {
        character = map(character);
    }
    return encodeUtf8(characters);
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(space);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator skips the loop and leaves the whole text as one piece. "a,,b" gives "a",
    // "" and "b", and an empty text gives one empty piece.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        // The first item is told by its address, not its content, so "" and "a" still join to
        // ",a".
        joined.append(&text == texts.data() ? "" : separator).append(text);
    }
    return joined;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    const auto at = result.find(from);
    // An empty `from` is found at 0 and so puts `to` in front, whereas `replaceAll` leaves the
    // text alone.
    return at == result.npos ? result : result.replace(at, from.size(), to);
}

std::string toUpper(std::string_view text) {
    return mapCharacters(text, g_unichar_toupper);
}

std::string toLower(std::string_view text) {
    return mapCharacters(text, g_unichar_tolower);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // ASCII skips GLib, which would report a NUL byte as an incomplete character.
        const gunichar character =
            lead < 0x80 ? lead : g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        // GLib reports errors as -1 or -2, which are huge as unsigned numbers. Only one byte is
        // then skipped, so a valid character right after a bad byte survives.
        const bool isValid = character <= 0x10FFFF;
        characters += isValid ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(isValid ? g_utf8_skip[lead] : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) {
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

std::string toValidUtf8(std::string_view text) {
    return encodeUtf8(decodeUtf8(text));
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    // Code points are counted, so a letter with a separate combining accent takes two. A `count`
    // beyond the end gives the whole text.
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

} // namespace platform
