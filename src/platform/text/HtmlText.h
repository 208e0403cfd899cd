#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The small part of HTML that our own texts use, read into plain text and styled spans. Space collapses as in a
/// browser, and tags that are unknown or out of place are dropped.
struct HtmlText {
    struct Span {
        /// Byte offsets into `text`. Outer spans come first.
        std::size_t begin = 0;
        std::size_t end = 0;
        std::string tag;
        std::optional<double> size;
        std::optional<std::uint32_t> color;
        std::string link;
        double indent = 0;
    };

    explicit HtmlText(std::string_view html);

    std::string text;
    std::vector<Span> spans;

private:
    void readTag(std::string_view source);
    void appendText(std::string_view source);
    void endLine();

    std::vector<std::size_t> _openSpans;
};

} // namespace platform
