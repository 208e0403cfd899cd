#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace cadenzo {

/// The game's own look and click sounds, over the framework's. It names the styles of response buttons, so it has to
/// exist before any dialog or screen.
class MainTheme : public DefaultTheme {
public:
    /// Tokens that carry the skin colours of response buttons and tabs.
    static constexpr auto COLOR_BUTTON_LEFT = "COLOR_BUTTON_LEFT";
    static constexpr auto COLOR_BUTTON_RIGHT = "COLOR_BUTTON_RIGHT";
    static constexpr auto COLOR_BLACK = "COLOR_BLACK";
    static constexpr auto TAB_ALPHA = "TAB_ALPHA";
    /// Makes a toggle button a tab.
    static constexpr auto SKIN_TAB = "SKIN_TAB";
    static constexpr auto FONT_TITLE = "FONT_TITLE";

    static constexpr std::uint32_t THEME_ICON_COLOR = 0xE5FFF6;
    static constexpr std::uint32_t THEME_FONT_COLOR = 0xE5FFF6;

    explicit MainTheme(TextureAtlas* atlas);

protected:
    void initializeStyleProviders() override;
    void playClickSoundHandler(Event& event) override;
    Ref<ImageLoader> scaledImageLoaderFactory() override;
    void setSimpleButtonStyles(Button* button) override;
    void textInputInitializer(TextInput* input) override;
    void sliderInitializer(Slider* slider) override;

private:
    void leftResponseInitializer(Button* button);
    void rightResponseInitializer(Button* button);
    void setInvertedButtonStyles(Button* button, std::string_view colorToken);
    void tabToggleInitializer(ToggleButton* tab);

    Scale9Textures _unselectedTabTextures;
    Scale9Textures _selectedTabTextures;
};

} // namespace cadenzo
