#pragma once

#include "platform/ui/ToggleButton.h"

namespace platform {

/// A thumb at one end or the other of a track, beside the word for its state. A tap flips it and dispatches "change".
class ToggleSwitch : public Control {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto ON_TRACK_STYLE_NAME = "ui-toggle-switch-on-track";
    static constexpr auto THUMB_STYLE_NAME = "ui-toggle-switch-thumb";

    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool value);
    void setTexts(std::string onText, std::string offText);
    void setLabelFormats(const LabelFormats& formats) { change(_labelFormats, formats); }
    Button* onTrack() const { return _track; }
    Button* thumb() const { return _thumb; }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measure() override;
    void layout() override;

private:
    bool _isSelected = false;
    std::string _onText = "ON";
    std::string _offText = "OFF";
    LabelFormats _labelFormats;
    Ref<Button> _track;
    Ref<Button> _thumb;
};

} // namespace platform
