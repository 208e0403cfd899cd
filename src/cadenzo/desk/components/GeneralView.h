#pragma once

#include "cadenzo/desk/components/BaseView.h"
#include "platform/ui/Button.h"

namespace vantor {
class RingBar;
}

namespace cadenzo {

/// The "Info" view: the player's level in a ring of experience, the energy, and the button that opens a gift.
class GeneralView : public BaseView {
public:
    static constexpr const char* FONT_NORMAL_GREEN = "FONT_NORMAL_GREEN";
    static constexpr const char* FONT_DESCRIPTIVE_GREEN = "FONT_DESCRIPTIVE_GREEN";

    GeneralView(double height, double rowHeight, double margin);

    RingBar* expBar() const { return _expBar; }
    Button* btnCoin() const { return _btnCoin; }
    Button* btnGift() const { return _btnGift; }

private:
    void addLevel(double rowHeight);
    void addGift();

    Ref<RingBar> _expBar;
    Ref<Button> _btnCoin;
    Ref<Button> _btnGift;
};

} // namespace cadenzo
