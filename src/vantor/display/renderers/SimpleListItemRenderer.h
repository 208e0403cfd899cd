#pragma once

#include "vantor/display/renderers/RowRenderer.h"

#include <limits>

namespace vantor {

class EffectJuggler;

/// The row of a plain list: label, picture, an accessory (under the label by default), and the row's own skin,
/// disabled look and size. A row that is locked is drawn disabled.
class SimpleListItemRenderer : public RowRenderer {
public:
    static inline StyleProvider globalStyleProvider;
    /// The token of buttons that stand in rows.
    static constexpr auto LIST_ITEM_RENDERER_BUTTON = "vantor-list-item-renderer-button";
    static constexpr auto LABEL = "LABEL";
    static constexpr auto ICON = "ICON";
    static constexpr auto ACCESSORY = "ACCESSORY";
    /// As the accessory's top padding: it stays where the row's own layout puts it.
    static constexpr double KEEP_ACCESSORY_PLACE = std::numeric_limits<double>::max();

    /// With `hasBubbleTrigger`, a tap has the list dispatch "triggered" with the row as its data.
    explicit SimpleListItemRenderer(bool hasBubbleTrigger = false);

    /// NaN leaves a dimension to the accessory. The last two are for an accessory at the bottom, which starts under
    /// the label and the icon, or under the label only.
    SimpleListItemRenderer* setAccessarySize(double accessoryWidth, double accessoryHeight,
                                             double accessoryTopPadding = NaN,
                                             bool accessoryRelativeToLabelOnly = false);
    bool itemHasIconContents() const;
    void setData(Object* item) override;

    /// Runs after every commit of the data.
    std::function<void(SimpleListItemRenderer*)> onCommitData;
    /// Scales the icon to the row, inside its paddings.
    bool isAutoScaleIcon = false;
    /// An effect, shared by the renderers of one list, that plays on the skin of the selected row.
    Ref<EffectJuggler> selectedSkinAnimator;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commitData() override;
    bool autoSize() override;
    void layout() override;
    void sizeParts(Size room) override;

    virtual void refreshSkinAnimator();
    virtual void bubbleTriggerHandler();

private:
    void commitDisabledLook(const IListItemData& item);
    void scaleIcon(Size room);
    bool hasFlexibleBottomAccessory() const;
    void placeAccessoryAtBottom();

    double _accessoryTopPadding = NaN;
    bool _accessoryRelativeToLabelOnly = false;
    Weak<DisplayObject> _animatedSkin;
};

/// The row of a setting: its control stands on the right and reports to the `ISettingListItemData`.
class SettingListItemRenderer : public SimpleListItemRenderer {
public:
    SettingListItemRenderer();

protected:
    void updateAccessory() override;

private:
    void report(std::string_view eventType);
};

/// Shows the picture of a locked achievement as a black silhouette.
class AchievementListItemRenderer : public SimpleListItemRenderer {
public:
    using SimpleListItemRenderer::SimpleListItemRenderer;

protected:
    void layout() override;
};

/// A row whose accessory sits a little lower.
class BackpackListItemRenderer : public SimpleListItemRenderer {
public:
    static inline StyleProvider globalStyleProvider;

    using SimpleListItemRenderer::SimpleListItemRenderer;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commitData() override;
};

} // namespace vantor
