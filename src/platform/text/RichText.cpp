/*
 * Reads simple HTML into paragraphs with styled spans, in one pass. `parseHtml` cuts the source at
 * its angle brackets and feeds the pieces in order to an `HtmlReader`, which keeps a stack of open
 * tags, each with the complete style inside it. Text joins the paragraph in progress under the
 * style on top of the stack; block tags and br move that paragraph to the finished list. `finish`
 * gives the list away, so it has to come last.
 */
#include "platform/text/RichText.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

using Style = RichParagraph::Style;

constexpr std::string_view WHITE_SPACE = " \t\r\n";
constexpr double LARGEST_SIZE = 127;

/// An unknown entity stays as it is.
std::string entityText(const std::string& name) {
    static const std::map<std::string, std::string> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                          {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    if (name.starts_with('#')) {
        // "#x41" is read as "0x41" and "#65" as "65", so both give "A". Codes below the blank,
        // line feeds among them, and codes beyond Unicode give nothing.
        const char32_t code = toUint32(textToNumber((name.starts_with("#x") ? "0" : "") + name.substr(1)));
        return code >= U' ' && code <= 0x10FFFF ? toValidUtf8(encodeUtf8({&code, 1})) : "";
    }
    const auto found = named.find(name);
    return found == named.end() ? "&" + name + ";" : found->second;
}

std::string decodeEntities(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A blank or another ampersand before the semicolon makes this one plain text, as in "Q &
        // A;". Decoded text is not read again, so "&amp;lt;" ends as "&lt;".
        const std::size_t end = text[at] == '&' ? text.find_first_of("; &", at + 1) : std::string::npos;
        if (end != std::string::npos && text[end] == ';') {
            decoded += entityText(std::string(text.substr(at + 1, end - at - 1)));
            at = end;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

/// The quoted value of an attribute; empty when the tag has none.
std::string attributeOf(std::string_view tag, const std::string& name) {
    const std::size_t found = tag.find(name + "=");
    const std::size_t quote = found + name.size() + 1;
    if (found == std::string::npos || quote >= tag.size()) {
        return {};
    }
    // Whatever follows the equals sign serves as the quote, so either kind works. Without a
    // closing one, the value runs to the end of the tag.
    return decodeEntities(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
}

void applyTag(const std::string& name, std::string_view tag, Style& style) {
    style.bold |= name == "b";
    style.italic |= name == "i";
    style.underline |= name == "u" || name == "a";
    if (name == "a") {
        style.link = attributeOf(tag, "href");
    } else if (name == "textformat") {
        style.indent += orElse(textToNumber(attributeOf(tag, "indent")), 0);
    } else if (name == "font") {
        if (const std::string size = attributeOf(tag, "size"); !size.empty()) {
            // A sign makes the size relative to the enclosing one: "+2" within 12 gives 14. A size
            // that is no number changes nothing.
            const double base = size[0] == '+' || size[0] == '-' ? style.size : 0;
            style.size = std::clamp(orElse(base + textToNumber(size), style.size), 1.0, LARGEST_SIZE);
        }
        if (const std::string color = attributeOf(tag, "color"); color.starts_with('#')) {
            style.color = toUint32(textToNumber("0x" + color.substr(1)));
        }
    }
}

class HtmlReader {
public:
    explicit HtmlReader(const Style& base) : _open{{"", base}} {}

    void readText(std::string_view source) {
        std::string text;
        for (const char character : source) {
            // The last character may come from before a tag, so blanks on both sides of a tag
            // still collapse into one, and a paragraph never starts with one. Entities are decoded
            // afterwards, which keeps the blanks they stand for.
            const std::string& before = text.empty() ? _current.text : text;
            if (WHITE_SPACE.find(character) == std::string::npos) {
                text += character;
            } else if (!before.empty() && before.back() != ' ') {
                text += ' ';
            }
        }
        if (!text.empty()) {
            const std::size_t begin = _current.text.size();
            _current.text += decodeEntities(text);
            _current.spans.push_back({begin, _current.text.size(), _open.back().second});
        }
    }

    /// `tag` is what stands between the angle brackets.
    void readTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        const std::string name = toLower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
        const bool isBlock = name == "p" || name == "li" || name == "textformat";
        // A block tag ends a paragraph only if it has text, so a closing p followed by an opening
        // one breaks once. Each br breaks, so two in a row leave an empty paragraph between them.
        if (name == "br" || (isBlock && !_current.text.empty())) {
            _paragraphs.push_back(std::exchange(_current, {}));
        }
        if (closes) {
            // The bottom entry holds the base style and is left out of the search, so no tag can
            // close it. Closing a tag also closes those opened inside it; a closing tag without a
            // partner does nothing.
            const auto opened =
                std::find_if(_open.rbegin(), _open.rend() - 1, [&](auto& open) { return open.first == name; });
            if (opened != _open.rend() - 1) {
                _open.erase(opened.base() - 1, _open.end());
            }
        } else if (name != "br") {
            applyTag(name, tag, _open.emplace_back(name, Style(_open.back().second)).second);
            readText(name == "li" ? "• " : "");
        }
    }

    std::vector<RichParagraph> finish() {
        // A break at the very end adds no empty paragraph, but empty input still yields one.
        if (!_current.text.empty() || _paragraphs.empty()) {
            _paragraphs.push_back(std::move(_current));
        }
        return std::move(_paragraphs);
    }

private:
    /// The tags that are open, each with the style inside it.
    std::vector<std::pair<std::string, Style>> _open;
    std::vector<RichParagraph> _paragraphs;
    RichParagraph _current;
};

} // namespace

std::vector<RichParagraph> parseHtml(std::string_view html, const TextFormat& format) {
    HtmlReader reader({.size = format.size, .color = format.color});
    while (!html.empty()) {
        const std::size_t open = html.find('<');
        const std::size_t close = html.find('>', open);
        reader.readText(close == std::string::npos ? html : html.substr(0, open));
        // A "<" that is never closed is kept as text, with all that follows it.
        if (close == std::string::npos) {
            break;
        }
        reader.readTag(html.substr(open + 1, close - open - 1));
        html.remove_prefix(close + 1);
    }
    return reader.finish();
}

} // namespace platform
