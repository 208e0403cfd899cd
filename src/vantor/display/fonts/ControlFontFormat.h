#pragma once

#include "vantor/display/fonts/FontFormat.h"

namespace platform {
class IControl;
}

namespace vantor {

/// A named text style: the format of a control's text when it is enabled and when it is not.
class ControlFontFormat : public virtual Object {
public:
    explicit ControlFontFormat(FontFormat* normalFontFormat, FontFormat* disabledFontFormat = nullptr)
        : _normal(normalFontFormat), _disabled(disabledFontFormat) {}

    FontFormat* normalFontFormat() const { return _normal; }
    FontFormat* disabledFontFormat() const { return _disabled; }
    double fontSize() const { return _normal->textFormat().size; }

    /// Gives the formats to any control that shows text; other controls are left alone.
    void apply(IControl* control, bool ignoreDisabledFormat = false, bool useBitmapFont = false) const;

private:
    Ref<FontFormat> _normal;
    Ref<FontFormat> _disabled;
};

} // namespace vantor
