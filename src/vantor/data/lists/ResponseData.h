#pragma once

#include "vantor/display/StyleTokens.h"
#include "vantor/display/TriggerFunc.h"
#include "vantor/display/UiText.h"

namespace platform {
class Texture;
}

namespace vantor {

/// What a dialog's answer button is made from.
class IResponseData : public virtual Object {
public:
    virtual Texture* texture() const = 0;
    /// Already translated.
    virtual const std::string& label() const = 0;
    virtual const StyleTokens& style() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool isEnabled) = 0;
    virtual const TriggerFunc& triggeredFunc() const = 0;
    /// A free slot for the owner; the button's picture is `texture`.
    virtual const Value& icon() const = 0;
    virtual IResponseData* setIcon(Value value) = 0;
};

/// The plain response: a picture, a label, a look and an action.
class ResponseData : public virtual IResponseData {
public:
    /// The style tokens of cancelling, confirming, other and in-content buttons; the app's theme sets them.
    static inline std::string LEFT_RESPONSE_STYLE;
    static inline std::string RIGHT_RESPONSE_STYLE;
    static inline std::string MIDDLE_RESPONSE_STYLE;
    static inline std::string CONTENT_RESPONSE_STYLE;

    ResponseData(Texture* texture, const UiText& label, StyleTokens style = {}, TriggerFunc triggeredFunc = {});

    Texture* texture() const override { return _texture; }
    const std::string& label() const override { return _label; }
    const StyleTokens& style() const override { return _style; }
    bool isEnabled() const override { return _isEnabled; }
    void setEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    const TriggerFunc& triggeredFunc() const override { return _triggeredFunc; }
    const Value& icon() const override { return _icon; }
    ResponseData* setIcon(Value value) override;

protected:
    std::string _label;
    Ref<Texture> _texture;
    bool _isEnabled = true;
    StyleTokens _style;
    TriggerFunc _triggeredFunc;
    Value _icon;
};

} // namespace vantor
