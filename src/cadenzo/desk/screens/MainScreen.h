#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/screens/TemplateScreen.h"

namespace platform {
class DelayedCall;
}

namespace vantor {
class TweenInfoSet;
}

namespace cadenzo {

/// The title menu. The world decides where Play and the about button lead.
class MainScreen : public WelcomeScreen {
public:
    /// The buttons stand in the template's content area, under the title picture, which may be null.
    MainScreen(std::string name, Texture* title, DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr,
               ITransitionListener* listener = nullptr);
    /// With a title picture that is not in the atlas.
    MainScreen(std::string name, TextureArgs title, DefaultTemplate* prototype = nullptr,
               GUIDesigner* designer = nullptr, ITransitionListener* listener = nullptr);

    void templateInitializeHandler() override;

    static void showOptionHandler();
    static void showDailyGiftHandler();
    static void showDailyQuestHandler();
    static void showLoveMsgHandler();
    static void followUsHandler();

    /// Shows the about and heart buttons, and slides them away a moment later.
    void autoHideButtons();
    void stopAutoHideButtons();
    /// Slides them in or out: for the hide toggle's event, or with null when their moment has passed.
    void showOrHideButtonsHandler(const Event* event = nullptr);

    const Ref<Button> btnPlay;
    const Ref<Button> btnDailyGift;
    const Ref<Button> btnLogo;
    const Ref<Button> btnSetting;
    const Ref<Button> btnAbout;
    // These are ready, but the menu does not place them.
    const Ref<Button> btnDailyQuest;
    const Ref<Button> btnLove;
    const Ref<ToggleButton> btnMute;
    const Ref<ToggleButton> btnHide;

protected:
    void screenAddedToStageHandler() override;

private:
    void placeTitle();
    void placeCorners();
    void refreshDailyButtons();

    Ref<Texture> _title;
    Ref<TweenInfoSet> _hideAnimation;
    Weak<DelayedCall> _autoHideCall;
};

} // namespace cadenzo
