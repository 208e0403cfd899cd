#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace cadenzo {

/// Four ways to support the game: rate it, share it on either network, or look at the maker's other games.
class HelpUsResponseBox : public BaseResponseBox {
public:
    explicit HelpUsResponseBox(DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr,
                               const UiText& title = {});

    void templateInitializeHandler() override;

    Ref<Button> btnRating;
    Ref<Button> btnFacebook;
    Ref<Button> btnTwitter;
    Ref<Button> btnMoreGame;
};

} // namespace cadenzo
