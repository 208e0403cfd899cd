/*
 * Builds one day of a reward strip as a button that cannot be pressed. The constructor styles the
 * button, labels it with "today" or a date counted back from the given time, and then chooses
 * between a coloured mark and a badge. The mark goes in as the button's icon, while the badge is
 * kept aside until layout() can place it by the button's width.
 */
#include "cadenzo/desk/responseBoxes/DayCell.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "vantor/services/time/ServerTimeJuggler.h"

namespace cadenzo {

namespace {

constexpr SharedText MONTHS[] = {
    Translation::_LOCALE_MONTH_JAN, Translation::_LOCALE_MONTH_FEB, Translation::_LOCALE_MONTH_MAR,
    Translation::_LOCALE_MONTH_APR, Translation::_LOCALE_MONTH_MAY, Translation::_LOCALE_MONTH_JUN,
    Translation::_LOCALE_MONTH_JUL, Translation::_LOCALE_MONTH_AUG, Translation::_LOCALE_MONTH_SEP,
    Translation::_LOCALE_MONTH_OCT, Translation::_LOCALE_MONTH_NOV, Translation::_LOCALE_MONTH_DEC,
};

std::string getDateStr(double localTime) {
    // The time is already local, so it is read as UTC; a local reading would add the offset twice.
    // Date takes milliseconds.
    const CalendarTime date = Date{localTime * 1000}.utc();
    // Months count from 1 and the table from 0: January is 1 - 1 = 0.
    return fmt::format("{} {}", MONTHS[date.month - 1](), date.day);
}

Ref<Image> createMark(bool isTaken) {
    auto mark = createIcon(isTaken ? "tick" : "cross", 0.7);
    mark->setColor(isTaken ? 0x00FF00 : 0xFF0000);
    mark->setRotation(0.15);
    return mark;
}

/// The look of a day: its label over its mark, on a panel that fades downwards. It takes no touches.
void adjustButton(Button* btn) {
    GUIUtil::setStyles(btn, {DefaultTheme::CUSTOM_SKIN, FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT});
    GUIUtil::setButtonDetail(btn, HorizontalAlign::Center, VerticalAlign::Top, 2, 3);
    btn->setTouchable(false);
    btn->setDefaultSkin(createFadingPanel({0.3, 0.3, 0, 0}));
    btn->setTruncateLabel(false);
    btn->setIconPosition(RelativePosition::Bottom);
}

} // namespace

DayCell::DayCell(double now, int daysBack, bool isTaken) {
    const bool isToday = daysBack == 0;
    adjustButton(this);
    setLabel(isToday ? Translation::_LOCALE_WORD_TODAY()
                     : getDateStr(now - daysBack * ServerTimeJuggler::NUM_SECONDS_PER_DAY));
    if (isToday && !isTaken) {
        _badge = createIcon("new", 0.75);
    } else {
        setDefaultIcon(createMark(isTaken));
    }
}

void DayCell::layout() {
    Button::layout();
    // Only an untaken today has a badge. It is pinned to the top-right corner, so it follows the
    // base layout.
    if (_badge) {
        _badge->alignPivot();
        _badge->setPosition(actualWidth(), 0);
        addChild(_badge);
    }
}

} // namespace cadenzo
