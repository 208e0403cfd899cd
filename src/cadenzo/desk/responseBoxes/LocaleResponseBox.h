#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace cadenzo {

/// One button for each language. A choice closes the dialog; storing it is up to the owner's `onCloseFunc`.
class LocaleResponseBox : public BaseResponseBox {
public:
    explicit LocaleResponseBox(DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr);

    /// The code last chosen, at first that of this run.
    const std::string& language() const { return _language; }
    /// Whether that differs from the language of this run.
    bool hasChanged() const;

    void templateInitializeHandler() override;
    /// Takes the language of the pressed button, or none if it is not one of this dialog's, and closes.
    void changeLocaleHandler(const Button* button);

private:
    std::string _language;
    std::map<const Button*, std::string> _localeDict;
};

} // namespace cadenzo
