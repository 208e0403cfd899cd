#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

namespace platform {

/// What becomes of a line that is wider than its box.
enum class Overflow { Spill, Wrap, Truncate };

/// A text laid out from its origin downward. Setters are cheap: it is laid out when next measured or drawn.
class TextView : public DisplayObject {
public:
    const std::string& text() const { return _text; }
    void setText(std::string_view text) { change(_text, text); }
    /// The width within which lines are aligned, wrapped or cut. Not given: that of the widest line.
    double boxWidth() const { return _boxWidth; }
    void setBoxWidth(double width);
    Overflow overflow() const { return _overflow; }
    void setOverflow(Overflow overflow) { change(_overflow, overflow); }

    /// The widest line and the height of all lines. An empty text is one line high.
    Size textSize() const;
    /// From the top to the first line's baseline.
    double baseline() const;

    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    struct Metrics {
        Size size;
        double baseline = 0;
    };

    virtual Metrics layOut() const = 0;
    void ensureLayout() const;
    /// The text between its line feeds, as valid UTF-8.
    std::vector<std::string> paragraphs() const;
    template <class Field, class New>
    void change(Field& field, const New& value) {
        if (field != value) {
            field = value;
            _isLaidOut = false;
        }
    }

private:
    std::string _text;
    double _boxWidth = NaN;
    Overflow _overflow = Overflow::Spill;
    mutable Metrics _metrics;
    mutable bool _isLaidOut = false;
};

} // namespace platform
