/*
 * Builds a list that shows one row with an arrow on either side. An arrow press goes through
 * preHandler or nextHandler to stepBy, which scrolls and then runs onStep. Rows chosen by code go
 * through showRow, directly or by way of matchStorage, and leave onStep alone.
 */
#include "cadenzo/desk/responseBoxes/Stepper.h"

#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "vantor/display/components/PageIndicator.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"

namespace cadenzo {

namespace {

Ref<Button> createArrow(const char* picture, double size) {
    // Scales the picture to 0.6 of the arrow's size: one 60 high, for a size of 50, is scaled by
    // 0.5 and drawn 30 high.
    return createIconButton(createIcon(picture, 0.6 * size / atlasPicture(picture)->height()), {});
}

} // namespace

Stepper::Stepper(const Rows& rows, Size rowSize, double arrowSize, const StyleTokens& rowStyle)
    : DrillDownList(createArrow("prev", arrowSize), createArrow("next", arrowSize), arrowSize, arrowSize) {
    autoSelection = true;
    autoIconPosition = true;
    iconOffsetX = arrowSize / 2;
    styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    setTouchable(false);
    setSize(rowSize.width, rowSize.height);
    setDataProvider(make<ListCollection>(rows));
    // Captures copies, as the list can call the factory after the constructor's references have
    // gone.
    setItemRendererFactory([rowSize, rowStyle] {
        const auto renderer = make<SimpleListItemRenderer>();
        GUIUtil::setStyles(renderer, DefaultTheme::TRANSPARENT_SKIN);
        GUIUtil::setStyles(renderer, rowStyle);
        GUIUtil::setButtonDetail(renderer, HorizontalAlign::Center);
        renderer->setSize(rowSize.width, rowSize.height);
        return renderer;
    });
}

void Stepper::onCreated() {
    DrillDownList::onCreated();
    const auto pages = make<PageIndicator>();
    setItemLayout(pages->createLayout());
    pages->bindTo(this);
}

const Value& Stepper::storage() const {
    return dataProvider()->itemAt<SimpleListItemData>(std::max(selectedIndex(), 0))->storage();
}

void Stepper::showRow(int index) {
    scrollToPageIndex(std::clamp(index, 0, dataProvider()->length() - 1), 0, 0);
}

void Stepper::matchStorage(const Value& value) {
    // Searches from the end, so the last of several equal rows wins. Row 0 is not compared: the
    // search stops there, which makes it the answer when nothing matches.
    int index = dataProvider()->length() - 1;
    while (index > 0 && dataProvider()->itemAt<SimpleListItemData>(index)->storage() != value) {
        --index;
    }
    showRow(index);
}

void Stepper::setIsEnabled(bool value) {
    DrillDownList::setIsEnabled(value);
    setIsListItemEnable(value);
}

void Stepper::stepBy(int rows) {
    // From the selected row and not the page in view, which lags while the list glides.
    const int length = dataProvider()->length();
    const int index = selectedIndex() + rows;
    // Adding the length keeps the remainder from going negative: one step back from row 0 of 4
    // gives (-1 + 4) % 4 = 3. Without looping, that step stays at 0.
    scrollToPageIndex(isLoop ? (index + length) % length : std::clamp(index, 0, length - 1), 0);
    if (onStep) {
        onStep();
    }
}

} // namespace cadenzo
