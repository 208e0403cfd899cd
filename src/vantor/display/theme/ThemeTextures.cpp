/*
 * Fills the theme's picture members from one atlas in a single pass. Stretchable skins pair a
 * texture with a grid, while arrows, icons and page marks are bare textures. Many roles share a
 * picture by copying a member set earlier, so a source must be assigned before the lines that copy
 * it. The last step writes outside the object, to a static member of ItemRenderer.
 */
#include "vantor/display/theme/ThemeTextures.h"

#include "platform/display/TextureAtlas.h"
#include "platform/ui/ItemRenderer.h"

namespace vantor {

void ThemeTextures::initializeTextures(const TextureAtlas& atlas) {
    // Pairs a named picture with its grid. It holds the atlas by reference, which is enough
    // because it is used only within this call.
    const auto sliced = [&atlas](std::string_view name, const Rectangle& grid) {
        return Scale9Textures{atlas.getTexture(name), grid};
    };

    buttonUpSkinTextures = sliced("buttons/button/button-up-skin", BUTTON_SCALE9_GRID);
    buttonDownSkinTextures = sliced("buttons/button/button-down-skin", BUTTON_DOWN_SCALE9_GRID);
    buttonDisabledSkinTextures = sliced("buttons/button-disabled-skin", BUTTON_SCALE9_GRID);
    // Selected buttons reuse the up picture but take the down grid. Both grids are equal now, so
    // the two stretch alike; a change to the down grid would alter pressed and selected buttons
    // and leave the up state alone.
    buttonSelectedSkinTextures = {buttonUpSkinTextures.texture, BUTTON_DOWN_SCALE9_GRID};
    buttonSelectedDisabledSkinTextures = {buttonDisabledSkinTextures.texture, BUTTON_DOWN_SCALE9_GRID};

    // The chain runs from right to left, giving each role its own copy. Assigning a new value to
    // buttonUpSkinTextures later would not reach them.
    buttonPrevUpSkinTextures = buttonNextUpSkinTextures = buttonSkipUpSkinTextures = buttonUpSkinTextures;
    buttonPrevDisabledUpSkinTextures = buttonDisabledSkinTextures;
    buttonNextDisabledUpSkinTextures = buttonDisabledSkinTextures;
    buttonSkipDisabledUpSkinTextures = buttonDisabledSkinTextures;
    dialogBackgroundSkinTextures = buttonUpSkinTextures;
    // The target is a variant, and this assignment makes it hold the nine-part kind.
    progressBarFillSkinTextures = buttonUpSkinTextures;
    progressBarDisabledSkinTextures = buttonDisabledSkinTextures;

    tabDownSkinTextures = sliced("tab/tab-down-skin", TAB_SCALE9_GRID);
    tabSelectedSkinTextures = sliced("tab/tab-selected-skin", TAB_SCALE9_GRID);
    tabSelectedDisabledSkinTextures = sliced("tab/tab-selected-disabled-skin", TAB_SCALE9_GRID);
    tabHeaderSkinTextures = sliced("tab/tab-header-skin", HEADER_SCALE9_GRID);

    thumbSkinTextures = sliced("thumb/thumb-skin", DEFAULT_SCALE9_GRID);
    thumbDisabledSkinTextures = sliced("thumb/thumb-disabled-skin", DEFAULT_SCALE9_GRID);
    scrollBarThumbSkinTextures = sliced("thumb/scrollbar-thumb-skin", SCROLLBAR_THUMB_SCALE9_GRID);

    // One grid serves the three states, so the fixed left and top borders stay 24 units wide when
    // a field gains focus or is disabled.
    insetBackgroundSkinTextures = sliced("inset-background-skin", INSET_BACKGROUND_SCALE9_GRID);
    insetBackgroundFocusSkinTextures = sliced("inset-background-focus-skin", INSET_BACKGROUND_SCALE9_GRID);
    insetBackgroundDisabledSkinTextures = sliced("inset-background-disabled-skin", INSET_BACKGROUND_SCALE9_GRID);

    listItemUpTextures = sliced("background/background-up", LIST_ITEM_SCALE9_GRID);
    listItemSelectedTextures = sliced("background/background-down", LIST_ITEM_SCALE9_GRID);
    listItemDisabledUpTextures = sliced("background/background-plain-disabled-up", LIST_ITEM_PLAIN_SCALE9_GRID);
    listItemDownTextures = sliced("background/background-plain-down-skin", LIST_ITEM_PLAIN_SCALE9_GRID);
    // Separated rows, picker lists and pop-up backgrounds all start from the ordinary row's
    // picture, which therefore has to be loaded first.
    seperatedLineListItemUpTextures = pickerListBGSkinTextures = backgroundPopUpSkinTextures = listItemUpTextures;
    seperatedLineListItemSelectedTextures = listItemSelectedTextures;
    listItemPlainUpTextures = sliced("background/background-plain-up-skin", LIST_ITEM_PLAIN_SCALE9_GRID);
    // A disabled plain row shows the picture of a pressed ordinary row, so replacing that picture
    // changes both.
    listItemPlainDisabledUpTextures = listItemDownTextures;
    listItemPlainDownTextures = sliced("background/background-plain-selected-skin", LIST_ITEM_PLAIN_SCALE9_GRID);
    // Pressed and selected plain rows look the same.
    listItemPlainSelectedTextures = listItemPlainDownTextures;

    headerSkinTextures = sliced("header-skin", HEADER_SCALE9_GRID);
    popUpBackgroundSkinTextures = sliced("callout/callout-background-skin", CALLOUT_SCALE9_GRID);

    dropDownArrowTexture = atlas.getTexture("drop-down-arrow");
    pickerListItemSelectedIconTexture = atlas.getTexture("list/picker-list-item-selected-icon");
    calloutTopArrowSkinTexture = atlas.getTexture("callout/callout-arrow-top");
    calloutBottomArrowSkinTexture = atlas.getTexture("callout/callout-arrow-bottom");
    calloutLeftArrowSkinTexture = atlas.getTexture("callout/callout-arrow-left");
    calloutRightArrowSkinTexture = atlas.getTexture("callout/callout-arrow-right");
    checkIconTexture = atlas.getTexture("check/check-icon");
    checkDisabledIconTexture = atlas.getTexture("check/check-disabled-icon");
    checkSelectedIconTexture = atlas.getTexture("check/check-selected-icon");
    checkSelectedDisabledIconTexture = atlas.getTexture("check/check-selected-disabled-icon");
    radioIconTexture = atlas.getTexture("radio/radio-icon");
    radioDisabledIconTexture = atlas.getTexture("radio/radio-disabled-icon");
    radioSelectedIconTexture = atlas.getTexture("radio/radio-selected-icon");
    radioSelectedDisabledIconTexture = atlas.getTexture("radio/radio-selected-disabled-icon");
    pageIndicatorNormalSkinTexture = atlas.getTexture("page-indicator/page-indicator-normal-skin");
    pageIndicatorSelectedSkinTexture = atlas.getTexture("page-indicator/page-indicator-selected-skin");

    // Being static, this icon is shared by all item renderers, and running the method again
    // replaces it for them too.
    ItemRenderer::drillDownAccessoryTexture = atlas.getTexture("list/list-accessory-drill-down-icon");
}

} // namespace vantor
