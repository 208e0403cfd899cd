/*
 * Reduces simple HTML to plain text and a list of spans that hold the formatting as byte ranges of
 * that text. The constructor alternates between the text before a tag and the tag itself,
 * appending to the one and opening or closing spans for the other. Spans are stored in the order
 * in which they open, so an outer one precedes those inside it.
 */
#include "platform/text/HtmlText.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace platform {
namespace {

std::string decodeEntities(std::string text) {
    // The ampersand comes last, so that "&amp;lt;" ends as the literal "&lt;" and is not decoded
    // twice into "<".
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"},  {"&gt;", ">"},        {"&quot;", "\""}, {"&apos;", "'"},
        {"&#39;", "'"}, {"&nbsp;", "\u00A0"}, {"&copy;", "©"},  {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        text = replaceAll(text, entity, character);
    }
    return text;
}

/// The value of a quoted attribute, or the empty text.
std::string attribute(std::string_view tag, const std::string& name) {
    const auto at = tag.find(name + "=");
    const std::string_view rest = at == tag.npos ? std::string_view() : tag.substr(at + name.size() + 1);
    return rest.empty() ? "" : decodeEntities(std::string(rest.substr(1, rest.find(rest.front(), 1) - 1)));
}

} // namespace

HtmlText::HtmlText(std::string_view html) {
    while (!html.empty()) {
        const auto open = html.find('<');
        const auto close = html.find('>', open);
        // A "<" that no ">" follows is no tag, so the rest is kept as text.
        if (close == html.npos) {
            appendText(html);
            break;
        }
        appendText(html.substr(0, open));
        readTag(html.substr(open + 1, close - open - 1));
        html.remove_prefix(close + 1);
    }
    text.erase(text.find_last_not_of(" \n") + 1);
    for (Span& span : spans) {
        // Cutting the trailing blanks may leave ends beyond the text, and spans never closed still
        // end at npos; both now end with the text.
        span.end = std::min(span.end, text.size());
    }
}

void HtmlText::readTag(std::string_view source) {
    const bool isClosing = source.starts_with('/');
    source.remove_prefix(isClosing ? 1 : 0);
    const std::string tag = toLower(source.substr(0, source.find_first_of(" \t\n/")));
    if (tag == "br") {
        text += '\n';
    } else if (tag == "p" || tag == "li") {
        // Opening and closing tags both end the line, but only if it is not ended yet:
        // "<p>a</p><p>b</p>" gives a single break between a and b.
        endLine();
        text += tag == "li" && !isClosing ? "• " : "";
    } else if (!isClosing) {
        // An unknown tag opens a span too, so that its closing tag finds its match.
        Span span{.begin = text.size(), .end = text.npos, .tag = tag, .link = attribute(source, "href")};
        if (const double size = textToNumber(attribute(source, "size")); size > 0) {
            span.size = size;
        }
        if (const std::string color = attribute(source, "color"); color.starts_with('#')) {
            span.color = toUint32(textToNumber("0x" + color.substr(1)));
        }
        span.indent = orElse(textToNumber(attribute(source, "indent")), 0);
        // Kept as an index, since the vector may move its spans as it grows.
        _openSpans.push_back(spans.size());
        spans.push_back(span);
    } else if (!_openSpans.empty() && spans[_openSpans.back()].tag == tag) {
        spans[_openSpans.back()].end = text.size();
        _openSpans.pop_back();
    }
}

void HtmlText::appendText(std::string_view source) {
    for (const char byte : decodeEntities(std::string(source))) {
        if (!trim({&byte, 1}).empty()) {
            // Looks at the text gathered so far, so a run of blanks collapses to one space even
            // across tags, and blanks at the start of a line vanish.
            text += byte;
        } else if (!text.empty() && text.back() != ' ' && text.back() != '\n') {
            text += ' ';
        }
    }
}

void HtmlText::endLine() {
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
}

} // namespace platform
