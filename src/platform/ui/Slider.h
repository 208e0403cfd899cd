#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/RangeControl.h"

namespace platform {

/// A thumb that is dragged along a horizontal track. A finger on the track takes the thumb there.
class Slider : public RangeControl {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto THUMB_STYLE_NAME = "ui-slider-thumb";
    static constexpr auto MINIMUM_TRACK_STYLE_NAME = "ui-slider-minimum-track";
    static constexpr auto MAXIMUM_TRACK_STYLE_NAME = "ui-slider-maximum-track";

    Button* thumb() const { return _thumb; }
    Button* minimumTrack() const { return _minimumTrack; }
    Button* maximumTrack() const { return _maximumTrack; }
    /// Whether the minimum track runs the whole length, instead of the two tracks meeting under the thumb.
    bool hasSingleTrack() const { return _hasSingleTrack; }
    void setHasSingleTrack(bool value) { change(_hasSingleTrack, value); }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    Size measureContent() override;
    void layout() override;

private:
    void onTouch(TouchEvent& event);
    double travel() const;

    Ref<Button> _minimumTrack;
    Ref<Button> _maximumTrack;
    Ref<Button> _thumb;
    bool _hasSingleTrack = false;
    double _grabOffset = 0;
    TouchTracker _touch;
};

} // namespace platform
