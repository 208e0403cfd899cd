// The looks of lists and their rows.
#include "platform/ui/GroupedList.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

// Styles lists, pickers and the rows and group headers inside them. Row initializers choose skins
// first and end in baseItemRendererInitializer, which fills unset padding and gaps and then
// applies the style names, so a row style must set its own values before that call. List
// initializers add scroll bars and a background, which the clean variants leave out. A picker's
// pop-up list is described through listProperties, which the two picker initializers fill in.
Ref<DisplayObject> createListBackground(double alpha) {
    Ref<DisplayObject> background = DefaultTheme::createGUIBackgroundFunc();
    background->setAlpha(alpha);
    return background;
}

// Rows are justified to the width of the list. The caller picks the vertical end: Top for inset
// groups, Bottom for pickers.
Ref<VerticalLayout> createRowLayout(VerticalAlign verticalAlign) {
    Ref<VerticalLayout> layout = make<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::Justify;
    layout->verticalAlign = verticalAlign;
    return layout;
}

Ref<ItemRenderer> createPickerRow() {
    Ref<ItemRenderer> row = make<DefaultListItemRenderer>();
    row->setDefaultSkin(GUIUtil::createImage(Texture::fromColor(50, 50, 0x44FFFFFF), false));
    // One Quad serves the three selected states, so a later change to it shows in all of them.
    const Ref<Quad> selected = make<Quad>(10, 10, 0x448ACA);
    for (const ControlState state : {ControlState::Up, ControlState::Down, ControlState::Hover}) {
        row->setSkinFor(state, true, selected);
    }
    return row;
}

} // namespace

// The shared last step of the row styles. setDisabledIcon looks at the default icon to choose its
// scaling, so a style that brings an icon sets it before calling this.
void DefaultTheme::baseItemRendererInitializer(ItemRenderer* renderer) {
    setDisabledIcon(renderer);
    fillUnsetPadding(renderer, scaled(Insets::symmetric(11, 16)));
    renderer->setGap(ifUnset(renderer->gap(), 10 * SCALE));
    renderer->setAccessoryGap(ifUnset(renderer->accessoryGap(), Infinity));
    // Accessory images are loaded scaled whatever the style names say, whereas icon loaders follow
    // IS_SCALED in finishStylePass.
    renderer->accessoryLoaderFactory = imageLoaderFactory(true);
    displayObjectInitializer(renderer);
}

// selectableSkins supplies up, selected, down and the 88 by 88 size. The disabled skin is added
// for unselected rows only, and setSkins must come last because it merges the style names'
// properties and hands the selector over.
void DefaultTheme::setRowSkins(ItemRenderer* renderer, const Scale9Textures& up, const Scale9Textures& selected,
                               const Scale9Textures& down, const Scale9Textures& disabled) {
    SkinSelector skins = selectableSkins(up, selected, down);
    skins.set(ControlState::Disabled, false, disabled);
    setSkins(renderer, std::move(skins));
}

void DefaultTheme::itemRendererInitializer(ItemRenderer* renderer) {
    setRowSkins(renderer, listItemUpTextures, listItemSelectedTextures, listItemDownTextures,
                listItemDisabledUpTextures);
    baseItemRendererInitializer(renderer);
}

void DefaultTheme::missionListItemRendererInitializer(ItemRenderer* renderer) {
    itemRendererInitializer(renderer);
}

void DefaultTheme::itemRendererPrimarySkinInitializer(ItemRenderer* renderer) {
    setRowSkins(renderer, listItemPlainUpTextures, listItemPlainSelectedTextures, listItemPlainDownTextures,
                listItemPlainDisabledUpTextures);
    baseItemRendererInitializer(renderer);
}

void DefaultTheme::itemRendererSecondarySkinInitializer(ItemRenderer* renderer) {
    itemRendererPrimarySkinInitializer(renderer);
}

// The selector is emptied so that skins per state from an earlier style do not remain, and an
// invisible skin takes their place.
void DefaultTheme::itemRendererCleanInitializer(ItemRenderer* renderer) {
    renderer->setSkinSelector({});
    renderer->setDefaultSkin(makeInvisibleSkin());
    baseItemRendererInitializer(renderer);
}

void DefaultTheme::seperatedLineItemRendererInitializer(ItemRenderer* renderer) {
    setRowSkins(renderer, seperatedLineListItemUpTextures, seperatedLineListItemSelectedTextures, listItemDownTextures,
                listItemDisabledUpTextures);
    renderer->setHorizontalAlign(HorizontalAlign::Left);
    renderer->setIconPosition(RelativePosition::Left);
    // Has to run before baseItemRendererInitializer. An unset side becomes 10 or 20 here, and
    // since neither is 0, the later fill with 11 and 16 leaves it alone.
    fillUnsetPadding(renderer, Insets::symmetric(10, 20));
    baseItemRendererInitializer(renderer);
}

void DefaultTheme::pickerListItemRendererInitializer(ItemRenderer* renderer) {
    setRowSkins(renderer, listItemUpTextures, listItemSelectedTextures, listItemDownTextures,
                listItemDisabledUpTextures);
    basePickerListItemRendererInitializer(renderer);
}

// Adding the style name makes the token pass at the end of baseItemRendererInitializer set the
// icon of the selected state, so it must come before that call. The icon texture has to be loaded
// by then, because its width and height are read here.
void DefaultTheme::basePickerListItemRendererInitializer(ItemRenderer* renderer) {
    renderer->styleNameList().add(INTERNAL_HAS_DEFAULT_SELECTED_ICON);
    // It keeps the label where it stands beside the mark of the selected row.
    const Ref<Quad> placeholder =
        make<Quad>(pickerListItemSelectedIconTexture->width(), pickerListItemSelectedIconTexture->height(), 0xFF00FF);
    // Hides the colour while the Quad keeps its size as an icon.
    placeholder->setAlpha(0);
    renderer->setDefaultIcon(placeholder);
    baseItemRendererInitializer(renderer);
}

// The background must be complete on arrival, since only padding, minimum size and style names are
// handled here. The minimum is given unscaled.
void DefaultTheme::setGroupHeaderStyles(GroupHeaderRenderer* renderer, DisplayObject* background, double minimumSize) {
    renderer->setDefaultSkin(background);
    renderer->setPadding(scaled(Insets::symmetric(6, 24)));
    setMinSquare(renderer, minimumSize);
    displayObjectInitializer(renderer);
}

void DefaultTheme::headerOrFooterRendererInitializer(GroupHeaderRenderer* renderer) {
    setGroupHeaderStyles(renderer, make<Quad>(22 * SCALE, 44 * SCALE, LIST_HEADER_BACKGROUND_COLOR), 44);
}

void DefaultTheme::insetHeaderOrFooterRendererInitializer(GroupHeaderRenderer* renderer) {
    const Ref<Quad> fading = make<Quad>(44 * SCALE, 44 * SCALE, 0xA5380E);
    // Corners 1 and 3 turn black while the other two keep 0xA5380E, so the colour fades from left
    // to right.
    for (const int rightCorner : {1, 3}) {
        fading->setVertexColor(rightCorner, 0x000000);
    }
    setGroupHeaderStyles(renderer, fading, 33);
}

void DefaultTheme::baseListInitializer(List* list) {
    setScrollerStyles(list);
    displayObjectInitializer(list);
}

void DefaultTheme::listInitializer(List* list) {
    baseListInitializer(list);
    list->setDefaultSkin(createListBackground(LIST_BACKGROUND_ALPHA));
}

void DefaultTheme::listCleanInitializer(List* list) {
    baseListInitializer(list);
}

void DefaultTheme::groupedListInitializer(GroupedList* list) {
    setScrollerStyles(list);
    list->setDefaultSkin(createListBackground(GROUPEDLIST_BACKGROUND_ALPHA));
    displayObjectInitializer(list);
}

void DefaultTheme::groupedListCleanInitializer(GroupedList* list) {
    setScrollerStyles(list);
    displayObjectInitializer(list);
}

void DefaultTheme::groupedListInsetInitializer(GroupedList* list) {
    // These names lead the group headers and footers to insetHeaderOrFooterRendererInitializer
    // through the style table.
    list->customHeaderRendererStyleName = GroupedList::INSET_HEADER_STYLE_NAME;
    list->customFooterRendererStyleName = GroupedList::INSET_FOOTER_STYLE_NAME;
    if (!list->itemLayout()) {
        const Ref<VerticalLayout> layout = createRowLayout(VerticalAlign::Top);
        layout->padding = Insets::all(4 * SCALE);
        list->setItemLayout(layout);
    }
    groupedListInitializer(list);
}

void DefaultTheme::pickerListCleanInitializer(PickerList* picker) {
    // A manager supplied earlier keeps its own margin; 64 * SCALE applies only to the one made
    // here.
    if (!picker->popUpContentManager) {
        picker->popUpContentManager = make<CenteredPopUpContentManager>();
        picker->popUpContentManager->margin = Insets::all(64 * SCALE);
    }
    PickerList::ListProperties& list = picker->listProperties;
    if (!list.layout) {
        const Ref<VerticalLayout> layout = createRowLayout(VerticalAlign::Bottom);
        // Spacing already present in listProperties is not doubled: with a gap set there the
        // layout gets 0, otherwise 5. Padding works likewise with 0 and 20.
        layout->gap = list.gap ? 0 : 5;
        layout->padding = Insets::all(list.padding ? 0 : 20);
        list.layout = layout;
        list.verticalScrollPolicy = ScrollPolicy::On;
    }
    // Without a name of their own, the rows are sent to pickerListItemRendererInitializer.
    if (list.customItemRendererStyleName.empty()) {
        list.customItemRendererStyleName = PICKER_LIST_ITEM_RENDERER;
    }
    displayObjectInitializer(picker);
    if (!list.itemRendererFactory) {
        list.itemRendererFactory = createPickerRow;
    }
    // Replaces an existing label factory, unlike the row factory above, which is only filled when
    // missing.
    list.itemLabelFactory = [] { return make<DeviceTextRenderer>(); };
}

// Adds background and padding on top of the clean picker. The padding is set after the clean pass,
// so a layout built there on the first run did not see it and uses 20.
void DefaultTheme::pickerListInitializer(PickerList* picker) {
    pickerListCleanInitializer(picker);
    PickerList::ListProperties& list = picker->listProperties;
    list.backgroundSkin = createGUIBackgroundFunc();
    fillArea(list.backgroundSkin, {0, 0, 20 * SCALE, 20 * SCALE});
    list.padding = Insets::all(4 * SCALE);
}

} // namespace vantor
