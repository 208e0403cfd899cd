/*
 * Holds the pictures a theme draws with, as protected members that a derived theme reads directly
 * once initializeTextures has filled them. The grids are public constants and need no atlas. Roles
 * that show the same picture still have separate members, so one can be given another picture
 * without disturbing the rest.
 */
#pragma once

#include "platform/ui/SlicedImage.h"
#include "vantor/Prelude.h"

namespace platform {
// A declaration is enough here, since the class is only named as a reference parameter.
class TextureAtlas;
}

namespace vantor {

/// The pictures of the theme's skins, one for each role, and the grids by which they stretch.
class ThemeTextures {
public:
    // Each grid gives x, y, width and height of the middle that stretches. Here 9 units at the
    // left and top keep their size and the next 2 stretch; a picture 20 wide would have 20 - 9 - 2
    // = 9 fixed units at the right.
    static constexpr Rectangle DEFAULT_SCALE9_GRID{9, 9, 2, 2};
    static constexpr Rectangle BUTTON_SCALE9_GRID{19, 19, 1, 1};
    // Tied to the button grid, so editing that one moves both; give this its own numbers to part
    // them.
    static constexpr Rectangle BUTTON_DOWN_SCALE9_GRID = BUTTON_SCALE9_GRID;
    static constexpr Rectangle SCROLLBAR_THUMB_SCALE9_GRID{9, 9, 1, 1};
    static constexpr Rectangle TAB_SCALE9_GRID{25, 21, 1, 1};
    // With x at 0 there is no fixed left edge: the first 5 columns stretch, while the top 3 rows
    // keep their height.
    static constexpr Rectangle HEADER_SCALE9_GRID{0, 3, 5, 1};
    static constexpr Rectangle INSET_BACKGROUND_SCALE9_GRID{24, 24, 2, 2};
    static constexpr Rectangle LIST_ITEM_SCALE9_GRID{45, 45, 5, 5};
    static constexpr Rectangle LIST_ITEM_PLAIN_SCALE9_GRID{19, 19, 1, 1};
    static constexpr Rectangle CALLOUT_SCALE9_GRID{5, 5, 1, 1};
    // Starting at y 0 with a height of 66, it leaves no fixed rows in a picture 66 high; only the
    // sides keep their size.
    static constexpr Rectangle RIBBON_SCALE9_GRID{47, 0, 6, 66};

protected:
    // Must run before a skin is built from the members below, which hold just their default values
    // until then.
    void initializeTextures(const TextureAtlas& atlas);

    Scale9Textures buttonUpSkinTextures;
    Scale9Textures buttonDownSkinTextures;
    Scale9Textures buttonDisabledSkinTextures;
    Scale9Textures buttonSelectedSkinTextures;
    Scale9Textures buttonSelectedDisabledSkinTextures;

    Scale9Textures buttonPrevUpSkinTextures;
    Scale9Textures buttonNextUpSkinTextures;
    Scale9Textures buttonSkipUpSkinTextures;
    Scale9Textures buttonPrevDisabledUpSkinTextures;
    Scale9Textures buttonNextDisabledUpSkinTextures;
    Scale9Textures buttonSkipDisabledUpSkinTextures;
    Scale9Textures dialogBackgroundSkinTextures;

    /// A progress bar's fill may be any kind of picture.
    using FillTextures = std::variant<Scale9Textures, Scale3Textures, Ref<Texture>>;
    // A reader has to find out which kind is held before using it. Before initialization it is an
    // empty Scale9Textures, the first alternative.
    FillTextures progressBarFillSkinTextures;
    FillTextures progressBarDisabledSkinTextures;

    Scale9Textures tabDownSkinTextures;
    Scale9Textures tabSelectedSkinTextures;
    Scale9Textures tabSelectedDisabledSkinTextures;
    Scale9Textures tabHeaderSkinTextures;

    Scale9Textures thumbSkinTextures;
    Scale9Textures thumbDisabledSkinTextures;
    Scale9Textures scrollBarThumbSkinTextures;

    Scale9Textures insetBackgroundSkinTextures;
    Scale9Textures insetBackgroundFocusSkinTextures;
    Scale9Textures insetBackgroundDisabledSkinTextures;

    Scale9Textures listItemUpTextures;
    Scale9Textures listItemDisabledUpTextures;
    Scale9Textures listItemDownTextures;
    Scale9Textures listItemSelectedTextures;
    Scale9Textures seperatedLineListItemUpTextures;
    Scale9Textures seperatedLineListItemSelectedTextures;
    Scale9Textures listItemPlainUpTextures;
    Scale9Textures listItemPlainDisabledUpTextures;
    Scale9Textures listItemPlainDownTextures;
    Scale9Textures listItemPlainSelectedTextures;

    Scale9Textures headerSkinTextures;
    Scale9Textures popUpBackgroundSkinTextures;
    Scale9Textures pickerListBGSkinTextures;
    Scale9Textures backgroundPopUpSkinTextures;

    // These pictures carry no grid, unlike the skins above.
    Ref<Texture> dropDownArrowTexture;
    Ref<Texture> pickerListItemSelectedIconTexture;
    Ref<Texture> calloutTopArrowSkinTexture;
    Ref<Texture> calloutBottomArrowSkinTexture;
    Ref<Texture> calloutLeftArrowSkinTexture;
    Ref<Texture> calloutRightArrowSkinTexture;
    // Check boxes and radio buttons have four pictures each: selected or not, combined with
    // enabled or disabled.
    Ref<Texture> checkIconTexture;
    Ref<Texture> checkDisabledIconTexture;
    Ref<Texture> checkSelectedIconTexture;
    Ref<Texture> checkSelectedDisabledIconTexture;
    Ref<Texture> radioIconTexture;
    Ref<Texture> radioDisabledIconTexture;
    Ref<Texture> radioSelectedIconTexture;
    Ref<Texture> radioSelectedDisabledIconTexture;
    Ref<Texture> pageIndicatorNormalSkinTexture;
    Ref<Texture> pageIndicatorSelectedSkinTexture;
    /// The icon of every disabled button and row; this theme has none.
    Ref<Texture> defaultDisabledIconTextures;
};

} // namespace vantor
