/*
 * Pairs a button with a list that lives outside the picker's own children and is shown through a
 * pop-up manager. The list holds the data and the selection, so both can be used before anything
 * is drawn. The first commit() makes the button and sets up the list. After that a trigger of the
 * button opens the list, a trigger of a row closes it, and a change in the list updates the label
 * and is passed on as the picker's own event.
 */
#include "platform/ui/PickerList.h"

#include "platform/display/Engine.h"
#include "platform/ui/PopUpManager.h"

namespace platform {

void CenteredPopUpContentManager::open(Control* content) {
    // Lets go of the earlier content and its stage listener, so that opening twice leaves just one
    // of each.
    close();
    _content = content;
    Stage* stage = mainStage();
    const Rectangle area = margin.inside(stageSize());
    content->setWidth(area.width);
    content->setMaxHeight(area.height);
    PopUpManager::addPopUp(content, true, false);
    // The width has to be set before this, because the height is measured for it. In an area from
    // y 20 to 620, a content 200 high lands at 220.
    content->setPosition(area.x, std::round(area.center().y - validatedSize(content).height / 2));
    stage->addEventListener(TouchEvent::TOUCH, this, &CenteredPopUpContentManager::onStageTouch);
}

void CenteredPopUpContentManager::close() {
    if (_content) {
        mainStage()->removeEventListeners(TouchEvent::TOUCH, this);
        // The field is emptied before the removal, so a close() that the removal sets off finds
        // nothing to do.
        PopUpManager::removePopUp(std::exchange(_content, nullptr));
    }
}

void CenteredPopUpContentManager::onStageTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(mainStage(), TouchPhase::Began);
    // A touch that began inside the content leaves it open, wherever it ends.
    if (touch && !touch->isTouching(_content)) {
        close();
    }
}

void PickerList::onCreated() {
    Control::onCreated();
    _list = make<List>();
    _list->styleNameList().add(LIST_STYLE_NAME);
    _list->addEventListener(Event::CHANGE, this, [this] {
        invalidate();
        dispatchEventWith(Event::CHANGE);
    });
    // The pop-up hangs on the stage and not on the picker, so it would stay behind when the picker
    // leaves.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &PickerList::closeList);
}

void PickerList::dispose() {
    closeList();
    // The list is never added as a child here, so the picker disposes of it itself, after taking
    // it off the stage.
    _list->dispose();
    Control::dispose();
}

void PickerList::setDataProvider(ListCollection* collection) {
    _list->setDataProvider(collection);
    _list->setSelectedIndex(0);
}

void PickerList::commit() {
    // Waiting for the first commit() lets buttonFactory and listProperties be set after creation.
    // Later changes to them do not run this again.
    if (!_button) {
        _button = buttonFactory ? buttonFactory() : make<Button>();
        _button->styleNameList().add(BUTTON_STYLE_NAME);
        _button->addEventListener(Event::TRIGGERED, this, &PickerList::openList);
        addChild(_button);
        setUpList();
    }
    Object* item = selectedItem();
    _button->setLabel(item && labelFunction ? labelFunction(item) : ListItem::labelOf(item));
    _button->setIsEnabled(isEnabled());
}

void PickerList::setUpList() {
    _list->setItemLayout(listProperties.layout);
    _list->setPadding(listProperties.padding.value_or(Insets{}));
    _list->setVerticalScrollPolicy(listProperties.verticalScrollPolicy);
    _list->setDefaultSkin(listProperties.backgroundSkin);
    _list->customItemRendererStyleName = listProperties.customItemRendererStyleName;
    _list->setItemRendererFactory(tied(this, [this] {
        const ItemRendererFactory& factory = listProperties.itemRendererFactory;
        Ref<ItemRenderer> renderer = factory ? factory() : Ref<ItemRenderer>(make<DefaultListItemRenderer>());
        if (listProperties.itemLabelFactory) {
            renderer->setLabelFactory(listProperties.itemLabelFactory);
        }
        // Bound to the row's trigger and not to a change of selection, so picking the selected
        // item again closes the list too.
        renderer->addEventListener(Event::TRIGGERED, this, &PickerList::closeList);
        return renderer;
    }));
}

Size PickerList::measure() {
    _button->setWidth(explicitWidth());
    _button->validate();
    return _button->preferredSize();
}

void PickerList::layout() {
    fillArea(_button, {0, 0, actualWidth(), actualHeight()});
}

void PickerList::openList() {
    // Runs a commit() that is still due, so the list is set up before it shows.
    validate();
    if (!popUpContentManager) {
        popUpContentManager = make<CenteredPopUpContentManager>();
    }
    _list->scrollToDisplayIndex(selectedIndex());
    popUpContentManager->open(_list);
}

void PickerList::closeList() {
    if (popUpContentManager) {
        popUpContentManager->close();
    }
}

} // namespace platform
