/*
 * Builds a searchable list of friends in which a limited number can be ticked for a mention. The
 * ticks live in the user objects of one full collection; the search only swaps the collection that
 * the list shows, while counting, restoring and building the message go over the full one. The ids
 * kept at the last confirmation let the left button undo later ticks. The list may come from the
 * caller, and is taken out before the dialog is disposed.
 */
#include "vantor/display/social/FacebookMentionResponseBox.h"

#include "platform/core/Strings.h"
#include "platform/ui/LayoutGroup.h"
#include "vantor/data/renderers/facebook/FacebookListItemRenderer.h"
#include "vantor/data/renderers/facebook/FacebookUserData.h"
#include "vantor/display/social/SocialParts.h"
#include "vantor/display/theme/DefaultTheme.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr double SEARCH_HEIGHT = 40;
constexpr double SEARCH_MARGIN = 10;
constexpr double SEARCH_ICON_SCALE = 0.5;
constexpr double CLEAR_ICON_SCALE = 0.75;
constexpr const char* SEARCH_CHARACTERS = "0-9a-zA-Z ()_,.";

} // namespace

FacebookMentionResponseBox::FacebookMentionResponseBox(DefaultTemplate* prototype, GUIDesigner* designer,
                                                       const UiText& title, List* list, bool autoFitContent,
                                                       double contentWidth, double contentHeight)
    : ContentBox(prototype, designer, title, make<LayoutGroup>(), autoFitContent, contentWidth, contentHeight),
      _list(list ? list : make<List>().get()),
      _listArr(_list->dataProvider() ? _list->dataProvider() : make<ListCollection>().get()) {
    disposeOnRemoved = false;
    getTemplate()->setResponseArea(
        {leftResponse(GUIUtil::_LOCALE_LABEL_BACK()), rightResponse(GUIUtil::_LOCALE_LABEL_DONE())});
    _list->setDataProvider(_listArr);
    // A press on a row flips `isSelected` in its data. The list's own selection is switched off,
    // so there is one record of what is ticked.
    _list->setIsSelectable(false);
    _list->setItemRendererFactory(tied(this, [this] { return createRowRenderer(); }));
    buildContent();
}

void FacebookMentionResponseBox::buildContent() {
    _inputSearch->setHeight(SEARCH_HEIGHT);
    _inputSearch->setRestrict(SEARCH_CHARACTERS);
    _inputSearch->addEventListener(Event::CHANGE, this, &FacebookMentionResponseBox::filter);
    if (Texture* icon = atlasPicture("search")) {
        _inputSearch->setDefaultIcon(GUIUtil::createImage(icon, true, 1, false, SEARCH_ICON_SCALE));
    }
    const auto clearButton =
        createIconButton(atlasPicture("cross"), CLEAR_ICON_SCALE, SEARCH_HEIGHT, [this] { _inputSearch->setText(""); });

    auto* group = as<LayoutGroup>(content());
    group->setItemLayout(make<AnchorLayout>());
    // The list ends 40 + 10 = 50 above the bottom edge and the field stops 50 short of the right
    // one, which leaves the corner to the clear button.
    group->addAnchored(_list, {.top = 0, .right = 0, .bottom = SEARCH_HEIGHT + SEARCH_MARGIN, .left = 0});
    group->addAnchored(_inputSearch, {.right = SEARCH_HEIGHT + SEARCH_MARGIN, .bottom = 0, .left = 0});
    group->addAnchored(clearButton, {.right = 0, .bottom = 0});
}

Ref<ItemRenderer> FacebookMentionResponseBox::createRowRenderer() {
    const auto renderer = make<FacebookListItemRenderer>();
    renderer->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    renderer->setAccessoryPosition(RelativePosition::Right);
    // Read as each row is made, so a height set after construction still counts for rows made
    // later. NaN leaves the height to the renderer.
    if (!std::isnan(irHeight)) {
        renderer->setHeight(irHeight);
        renderer->isAutoScaleIcon = true;
    }
    // The user is looked up at the press and not captured, since a list may give a renderer
    // another row. The plain pointer keeps the renderer from owning itself through its own
    // listener.
    renderer->addEventListener(Event::TRIGGERED, this,
                               [this, row = renderer.get()] { toggle(as<FacebookUserData>(row->data())); });
    return renderer;
}

std::vector<FacebookUserData*> FacebookMentionResponseBox::friends() const {
    std::vector<FacebookUserData*> users;
    for (Object* row : _listArr->items()) {
        if (auto* user = as<FacebookUserData>(row)) {
            users.push_back(user);
        }
    }
    return users;
}

std::vector<std::string> FacebookMentionResponseBox::selectedIds() const {
    std::vector<std::string> ids;
    for (const FacebookUserData* user : friends()) {
        if (user->isSelected) {
            ids.push_back(user->id);
        }
    }
    return ids;
}

ActionMessage FacebookMentionResponseBox::getActionMessage(const std::string& message) const {
    ActionMessage actionMessage(message);
    for (const std::string& id : selectedIds()) {
        actionMessage.addMentionID(id);
    }
    return actionMessage;
}

// Case is ignored, so "ann" finds "Joanna". The matches are the same user objects, so a tick made
// in a filtered list lasts. An empty search puts back `_listArr` itself, which shows friends added
// later; a filtered list is a copy made at the last change of the text.
void FacebookMentionResponseBox::filter() {
    const std::string search = toLower(_inputSearch->text());
    const auto matches = make<ListCollection>();
    for (FacebookUserData* user : friends()) {
        if (platform::contains(toLower(user->name), search)) {
            matches->addItem(user);
        }
    }
    _list->setDataProvider(search.empty() ? _listArr : matches);
}

void FacebookMentionResponseBox::toggle(FacebookUserData* user) {
    // Only adding is limited: with ten ticked, an eleventh is refused but any of the ten can still
    // be taken off. Friends hidden by the search count too.
    if (!user->isSelected && numMentions() >= MAX_SELECTION) {
        GUIUtil::createAlertWithBack(fmt::format("{} {} {}", _LOCALE_ALERT_MESSAGE_ON_TOO_MANY_MENTIONS_A(),
                                                 MAX_SELECTION, _LOCALE_ALERT_MESSAGE_ON_TOO_MANY_MENTIONS_B()),
                                     GUIUtil::_LOCALE_TITLE_EXCEED_LIMIT());
        return;
    }
    user->isSelected = !user->isSelected;
    _list->invalidateData();
}

void FacebookMentionResponseBox::leftButtonTriggerHandler() {
    for (FacebookUserData* user : friends()) {
        // Before the first confirmation `_lastMentionIds` is empty, so every tick goes. Comparing
        // ids lets the choice carry over to new user objects for the same friends.
        user->isSelected = std::ranges::count(_lastMentionIds, user->id) > 0;
    }
    _list->invalidateData();
    ContentBox::leftButtonTriggerHandler();
}

void FacebookMentionResponseBox::rightButtonTriggerHandler() {
    _lastMentionIds = selectedIds();
    ContentBox::rightButtonTriggerHandler();
}

void FacebookMentionResponseBox::dispose() {
    // Detached first, so that disposing the content does not reach the list. A list that has since
    // been placed elsewhere is left there.
    if (_list->parent() == content()) {
        _list->removeFromParent();
    }
    ContentBox::dispose();
}

} // namespace vantor
