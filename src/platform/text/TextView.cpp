#include "platform/text/TextView.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace platform {

void TextView::setBoxWidth(double width) {
    if (!std::isnan(width) || !std::isnan(_boxWidth)) {
        change(_boxWidth, width);
    }
}

void TextView::ensureLayout() const {
    if (!_isLaidOut) {
        _metrics = layOut();
        _isLaidOut = true;
    }
}

std::vector<std::string> TextView::paragraphs() const {
    std::string text = toValidUtf8(_text);
    // Other control characters, which a song's tags may hold, become blanks: that leaves every position as it is.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' ' && byte != '\n'; }, ' ');
    return split(text, "\n");
}

Size TextView::textSize() const {
    ensureLayout();
    return _metrics.size;
}

double TextView::baseline() const {
    ensureLayout();
    return _metrics.baseline;
}

Rectangle TextView::boundsUnder(const Matrix& matrix) const {
    const Size size = textSize();
    return matrix.apply(Rectangle{0, 0, orElse(_boxWidth, size.width), size.height});
}

} // namespace platform
