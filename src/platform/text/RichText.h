#pragma once

#include "platform/text/TextFormat.h"

#include <vector>

namespace platform {

/// A paragraph whose stretches may each have a look of their own.
struct RichParagraph {
    struct Style {
        double size = 0;
        std::uint32_t color = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        std::string link = {};
        /// Of a paragraph that begins in this style.
        double indent = 0;
    };

    /// Byte offsets into the text.
    struct Span {
        std::size_t begin;
        std::size_t end;
        Style style;
    };

    std::string text;
    std::vector<Span> spans = {};

    double indent() const { return spans.empty() ? 0 : spans.front().style.indent; }
};

/// Reads p, br, li, b, i, u, a, font (size, color) and textformat (indent), over the look of `format`. Other tags are
/// dropped, and runs of white space become one blank. There is always at least one paragraph.
std::vector<RichParagraph> parseHtml(std::string_view html, const TextFormat& format);

} // namespace platform
