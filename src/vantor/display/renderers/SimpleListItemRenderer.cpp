/*
 * Turns a data row into what a list shows: its state, skins, icon, accessory and size. A commit
 * copies the row's values into the renderer, sizing then fits the parts to the room they get, and
 * the layout may afterwards stretch or shift an accessory at the bottom. Renderers pass from one
 * row to another, so several steps write both outcomes of a choice instead of only the special
 * one. The effect on the selected skin is shared with other renderers and is refreshed both when
 * data arrives and after a layout. Subclasses add their own step after the inherited one where
 * that one would overwrite it.
 */
#include "vantor/display/renderers/SimpleListItemRenderer.h"

#include "platform/ui/ListBase.h"
#include "vantor/data/lists/AchievementListItemData.h"
#include "vantor/data/settings/BaseSettingListItemData.h"
#include "vantor/display/animation/juggler/EffectJuggler.h"
#include "vantor/display/components/BaseComponent.h"

namespace vantor {

namespace {

/// The skin that a component shows, or else the object itself.
DisplayObject* faceOf(DisplayObject* accessory) {
    // A component without a background skin falls through to the sheet test, and whatever passes
    // neither test is its own face.
    if (auto* component = as<BaseComponent>(accessory); component && component->backgroundSkin()) {
        return component->backgroundSkin();
    }
    auto* sheet = as<BaseSheet>(accessory);
    return sheet && sheet->foregroundSkin() ? sheet->foregroundSkin() : accessory;
}

/// How far below its own top an accessory shows something, given the empty rows trimmed off its picture.
double visibleTopOf(DisplayObject* accessory) {
    DisplayObject* face = faceOf(accessory);
    const Texture* texture = nullptr;
    if (auto* image = as<Image>(face)) {
        texture = image->texture();
    } else if (auto* loader = as<ImageLoader>(face)) {
        texture = loader->texture();
    }
    // The frame's y is negative when rows were trimmed off the top: a skin at y 4 with a frame y
    // of -6 shows something from 4 + 6 = 10 on. An accessory that is its own face counts from 0,
    // because the result is relative to its own top.
    return (face == accessory ? 0 : face->y()) - (texture ? texture->frame().y : 0);
}

/// A check box draws its box at its start; in a stretched one the box belongs in the middle.
void centerBox(Check& check) {
    // At 100 by 40 with a gap of 6, the surplus is 60 and the left padding (60 + 6) / 2 = 33. At
    // 40 by 100 the surplus is -60, and subtracting it gives the same 33 as top padding. A square
    // box keeps the paddings it has.
    const double surplus = check.width() - check.height();
    if (surplus > 0) {
        check.setPaddingLeft((surplus + check.gap()) / 2);
    } else if (surplus < 0) {
        check.setPaddingTop((check.gap() - surplus) / 2);
    }
}

} // namespace

SimpleListItemRenderer::SimpleListItemRenderer(bool hasBubbleTrigger) {
    setAccessoryPosition(RelativePosition::Bottom);
    if (hasBubbleTrigger) {
        addEventListener(Event::TRIGGERED, this, &SimpleListItemRenderer::bubbleTriggerHandler);
    }
}

void SimpleListItemRenderer::bubbleTriggerHandler() {
    // A renderer that no list owns drops the tap.
    if (owner()) {
        owner()->dispatchEventWith(Event::TRIGGERED, false, data());
    }
}

SimpleListItemRenderer* SimpleListItemRenderer::setAccessarySize(double accessoryWidth, double accessoryHeight,
                                                                 double accessoryTopPadding,
                                                                 bool accessoryRelativeToLabelOnly) {
    _accessoryWidth = accessoryWidth;
    _accessoryHeight = accessoryHeight;
    _accessoryTopPadding = accessoryTopPadding;
    _accessoryRelativeToLabelOnly = accessoryRelativeToLabelOnly;
    invalidate();
    return this;
}

bool SimpleListItemRenderer::itemHasIconContents() const {
    if (!data() || !iconSourceFunction) {
        return false;
    }
    const ImageSource source = iconSourceFunction(data());
    // A source can hold a texture or a string, and the empty form of either means no icon, so both
    // are ruled out.
    return source != ImageSource(Ref<Texture>()) && source != ImageSource(std::string());
}

void SimpleListItemRenderer::setData(Object* item) {
    RowRenderer::setData(item);
    refreshSkinAnimator();
}

void SimpleListItemRenderer::commitData() {
    IListItemData* item = row();
    // For data that is no row nothing is written, and neither the inherited commit nor
    // `onCommitData` runs.
    if (!item) {
        return;
    }
    setIsEnabled(item->isEnabled() && item->isUnlocked());
    if (item->defaultSkin()) {
        setDefaultSkin(item->defaultSkin());
    }
    commitDisabledLook(*item);
    // Runs after the state, skin and disabled look are set, so the row's function can override
    // them.
    if (item->customPropertiesFunc()) {
        item->customPropertiesFunc()(this);
    }
    // Clears an offset that an earlier row or the function above has set. Only a manually placed
    // accessory keeps its offset.
    if (accessoryPosition() != RelativePosition::Manual) {
        setAccessoryOffsetY(0);
    }
    RowRenderer::commitData();
    if (onCommitData) {
        onCommitData(this);
    }
}

void SimpleListItemRenderer::commitDisabledLook(const IListItemData& item) {
    // What a row does not give is taken away, so that it shows its own label and never an earlier row's.
    const auto text = item.disabledText().empty() ? std::nullopt : std::optional(item.disabledText());
    // Selected and unselected rows have separate disabled looks, so both are written.
    for (const bool selected : {false, true}) {
        setIconFor(ControlState::Disabled, selected, item.disabledIcon());
        setLabelFor(ControlState::Disabled, selected, text);
    }
}

bool SimpleListItemRenderer::autoSize() {
    // A length of 0 or less keeps the present explicit one: a row that gives 300 by 0 in a
    // renderer with an explicit height of 50 becomes 300 by 50. This comes before the inherited
    // measuring, which then finds the lengths in place.
    if (row() && row()->hasItemRendererSize()) {
        const auto given = [](double length, double present) { return length > 0 ? length : present; };
        setSize(given(row()->itemRendererWidth(), explicitWidth()),
                given(row()->itemRendererHeight(), explicitHeight()));
    }
    return RowRenderer::autoSize();
}

void SimpleListItemRenderer::sizeParts(Size room) {
    RowRenderer::sizeParts(room);
    if (isAutoScaleIcon && iconLoader()) {
        scaleIcon(room);
    }
    auto* text = as<TextRenderer>(accessory());
    // Wrapped text needs a width before its height can be known. The room is infinite while the
    // row measures itself, and such a width must not be set.
    if (text && text->wordWrap() && hasFlexibleBottomAccessory() && std::isfinite(room.width)) {
        text->setWidth(room.width);
    }
    // Comes last because the paddings depend on the size that the steps above gave the check box.
    if (auto* check = as<Check>(accessory())) {
        centerBox(*check);
    }
}

void SimpleListItemRenderer::scaleIcon(Size room) {
    // An icon beside the label is bound by the row's height, one above or below it by the width.
    // Without a finite bound, or when placed manually, it keeps its size.
    if (isSideways(iconPosition()) && std::isfinite(room.height)) {
        iconLoader()->setHeight(room.height);
    } else if (!isSideways(iconPosition()) && iconPosition() != RelativePosition::Manual && std::isfinite(room.width)) {
        iconLoader()->setWidth(room.width);
    }
}

bool SimpleListItemRenderer::hasFlexibleBottomAccessory() const {
    return accessory() && accessoryPosition() == RelativePosition::Bottom && std::isnan(_accessoryHeight);
}

void SimpleListItemRenderer::layout() {
    RowRenderer::layout();
    // Needs the inherited layout first, since it reads the positions of label and icon. Without an
    // explicit height there is no given space to fill.
    if (hasFlexibleBottomAccessory() && _accessoryTopPadding != KEEP_ACCESSORY_PLACE && !std::isnan(explicitHeight())) {
        placeAccessoryAtBottom();
    }
    refreshSkinAnimator();
}

void SimpleListItemRenderer::placeAccessoryAtBottom() {
    const auto lineUnder = [this](const DisplayObject* part) {
        return part && part->visible() ? part->y() + part->height() + gap() : 0;
    };
    // With the label ending at 30, the icon at 45, a gap of 5 and a top padding of 3, the top line
    // is max(35, 50) + 3 = 53, or 38 when only the label counts. In a row 120 high with a bottom
    // padding of 7, that leaves 60 or 75. Missing and hidden parts count as 0.
    const double topLine =
        std::max(lineUnder(labelTextRenderer()), _accessoryRelativeToLabelOnly ? 0 : lineUnder(currentIcon())) +
        orElse(_accessoryTopPadding, 0);
    const double room = actualHeight() - paddingBottom() - topLine;

    DisplayObject* part = accessory();
    // An accessory that fits is stretched over the room. One that is too high keeps its height and
    // moves up by its empty top, so that its visible part starts at the line.
    const bool fits = room >= part->height();
    fillArea(part, {part->x(), topLine + accessoryOffset().y - (fits ? 0 : visibleTopOf(part)), part->width(),
                    fits ? room : part->height()});
}

void SimpleListItemRenderer::refreshSkinAnimator() {
    if (!selectedSkinAnimator) {
        return;
    }
    DisplayObject* skin = nullptr;
    if (isSelected()) {
        skin = defaultSelectedSkin() ? defaultSelectedSkin() : currentSkin();
    }
    // The effect is shared: another renderer may have taken it over already.
    if (_animatedSkin && _animatedSkin != skin && selectedSkinAnimator->target() == _animatedSkin) {
        selectedSkinAnimator->setTarget(nullptr);
    }
    // This runs at every layout, so a target that is already right is left alone.
    if (skin && selectedSkinAnimator->target() != skin) {
        selectedSkinAnimator->setTarget(skin);
    }
    _animatedSkin = skin;
}

SettingListItemRenderer::SettingListItemRenderer() {
    setAccessoryPosition(RelativePosition::Right);
    // The setting hears of the change first, so the refresh afterwards can show what it made of
    // the new value.
    setAccessoryEvent(Event::CHANGE, [this](ItemRenderer*, DisplayObject*) {
        report(Event::CHANGE);
        refreshAccessory();
    });
    setAccessoryEvent(Event::TRIGGERED, [this](ItemRenderer*, DisplayObject*) { report(Event::TRIGGERED); });
}

void SettingListItemRenderer::report(std::string_view eventType) {
    if (auto* setting = as<ISettingListItemData>(data())) {
        setting->onEvent(eventType, this, accessory());
    }
}

void SettingListItemRenderer::updateAccessory() {
    // The setting prepares its control before the inherited step writes the row's value into it.
    if (auto* setting = as<ISettingListItemData>(data())) {
        setting->updateAccessory(accessory());
    }
    SimpleListItemRenderer::updateAccessory();
}

void AchievementListItemRenderer::layout() {
    SimpleListItemRenderer::layout();
    if (const auto* achievement = as<AchievementListItemData>(data()); achievement && iconLoader()) {
        // Both colours are written, so a renderer that moves on to an unlocked achievement loses
        // the black tint.
        iconLoader()->setColor(achievement->isUnlocked() ? 0xFFFFFF : 0x000000);
    }
}

void BackpackListItemRenderer::commitData() {
    SimpleListItemRenderer::commitData();
    // Must follow the inherited commit, which sets the offset back to 0.
    setAccessoryOffsetY(10);
}

} // namespace vantor
