#pragma once

#include "platform/ui/ToggleButton.h"

namespace platform {

/// One button of a button group or an alert.
struct ButtonData {
    std::string label;
    std::function<void()> triggered = {};
    Ref<DisplayObject> defaultIcon = {};
};

using ButtonList = std::vector<ButtonData>;

/// Buttons of equal size in a row or a column. After a button's own function, the group dispatches "triggered"
/// with the button's index.
class ButtonGroup : public SkinnedControl {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto BUTTON_STYLE_NAME = "ui-button-group-button";

    /// The token of the buttons made from now on.
    std::string buttonStyleName = BUTTON_STYLE_NAME;

    const ButtonList& dataProvider() const { return _dataProvider; }
    void setDataProvider(ButtonList buttons);
    /// As of the last draw.
    const std::vector<Ref<Button>>& buttons() const { return _buttons; }

    Direction direction() const { return _direction; }
    void setDirection(Direction value) { change(_direction, value); }
    double gap() const { return _gap; }
    void setGap(double value) { change(_gap, value); }
    void setHorizontalAlign(HorizontalAlign value) { change(_horizontalAlign, value); }
    void setVerticalAlign(VerticalAlign value) { change(_verticalAlign, value); }

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void layout() override;

    virtual Ref<Button> createButton();
    virtual void onButtonTriggered(int index);

private:
    void rebuildButtons();
    Size largestButton() const;

    ButtonList _dataProvider;
    bool _areButtonsStale = false;
    std::vector<Ref<Button>> _buttons;
    Direction _direction = Direction::Vertical;
    double _gap = 0;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Justify;
    VerticalAlign _verticalAlign = VerticalAlign::Justify;
};

/// A row of buttons of which one is selected. It dispatches "change".
class TabBar : public ButtonGroup {
public:
    static constexpr auto TAB_STYLE_NAME = "ui-tab-bar-tab";

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return nullptr; }
    void commit() override;
    Ref<Button> createButton() override;
    void onButtonTriggered(int index) override;

private:
    int _selectedIndex = 0;
};

} // namespace platform
