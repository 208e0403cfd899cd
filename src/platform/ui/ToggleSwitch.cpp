/*
 * Builds a switch from two buttons, either of which flips the state when triggered. The commit
 * picks the word for the state, and the layout moves the thumb to the matching end.
 */
#include "platform/ui/ToggleSwitch.h"

namespace platform {

void ToggleSwitch::onCreated() {
    Control::onCreated();
    _track = addPart<Button>(ON_TRACK_STYLE_NAME);
    _thumb = addPart<Button>(THUMB_STYLE_NAME);
    for (Button* part : {_track, _thumb}) {
        part->addEventListener(Event::TRIGGERED, this, [this] { setIsSelected(!_isSelected); });
    }
}

void ToggleSwitch::setIsSelected(bool value) {
    if (change(_isSelected, value)) {
        dispatchEventWith(Event::CHANGE);
    }
}

void ToggleSwitch::setTexts(std::string onText, std::string offText) {
    change(_onText, std::move(onText));
    change(_offText, std::move(offText));
}

void ToggleSwitch::commit() {
    _track->setLabel(_isSelected ? _onText : _offText);
    if (_labelFormats.isGiven()) {
        _track->setDefaultLabelFormat(_labelFormats.current(isEnabled()));
    }
    for (Button* part : {_track, _thumb}) {
        part->setIsEnabled(isEnabled());
        // Brings the parts up to date before their preferred sizes are read for measuring and
        // layout.
        part->validate();
    }
}

Size ToggleSwitch::measure() {
    return largerOf(_track->preferredSize(), _thumb->preferredSize());
}

void ToggleSwitch::layout() {
    // At a width of 100 with a thumb of 40, the selected thumb stands at 60. The label moves by
    // -20, from 50 to 30, the middle of the free part.
    const double thumbWidth = std::min(_thumb->preferredSize().width, actualWidth() / 2);
    fillArea(_thumb, {_isSelected ? actualWidth() - thumbWidth : 0, 0, thumbWidth, actualHeight()});
    // The word stands in the part of the track that the thumb leaves free.
    _track->setLabelOffsetX((_isSelected ? -thumbWidth : thumbWidth) / 2);
    fillArea(_track, {0, 0, actualWidth(), actualHeight()});
}

} // namespace platform
