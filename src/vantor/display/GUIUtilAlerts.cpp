/*
 * Puts together the alerts, from their texts to their buttons. The presets only fill in missing
 * texts and then call `createAlert`, which translates the button labels, message and title and
 * shows the result, so a change there affects them all.
 */
#include "platform/core/Strings.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

/// Capitals come before the lookup, which ignores case, so a translation is shown as the table has it.
std::string alertTitle(const UiText& title) {
    // A verbatim title keeps its own letter case even when capitals are switched on.
    if (!GUIUtil::AUTO_ALERT_TITLE_UPPER_CASE || title.isVerbatim()) {
        return title.shown();
    }
    // "Test Alert" is looked up as "TEST ALERT". Capitals made after the lookup would also change
    // the translated text.
    return UiText(toUpper(title.source())).shown();
}

} // namespace

Ref<Alert> GUIUtil::createAlert(const UiText& message, const UiText& title, ButtonList buttonList, DisplayObject* icon,
                                bool isModal, bool isCentered, const Alert::Factory& customAlertFactory,
                                const DisplayObjectFactory& customOverlayFactory) {
    // The list was passed by value, so the labels are converted in this alert's own copy.
    LocaleManager::convertLanguageInButtonList(buttonList);
    return Alert::show(message.shown(), alertTitle(title), std::move(buttonList), icon, isModal, isCentered,
                       customAlertFactory,
                       customOverlayFactory ? customOverlayFactory : DefaultTheme::createPopUpOverlayFunc);
}

Ref<Alert> GUIUtil::createAlertWithBack(const UiText& message, const UiText& title, ButtonList buttonList) {
    return createAlert(message, title, std::move(buttonList));
}

Ref<Alert> GUIUtil::createAlertOnIssue(const UiText& message, const UiText& title, ButtonList buttonList) {
    return createAlert(message, title.orElse(_LOCALE_ALERT_TITLE_ON_ISSUE()), std::move(buttonList));
}

Ref<Alert> GUIUtil::createAlertNoInternet(const UiText& message, const UiText& title, ButtonList buttonList) {
    // Message and title are filled in separately, so a caller can replace one and keep the other.
    return createAlert(message.orElse(_LOCALE_MESSAGE_ON_NO_INTERNET()),
                       title.orElse(_LOCALE_TITLE_UNABLE_TO_CONNECT()), std::move(buttonList));
}

Ref<Alert> GUIUtil::createAlertNotSupport(const UiText& message, const UiText& title, ButtonList buttonList) {
    return createAlert(message.orElse(_LOCALE_MESSAGE_SORRY() + " " + _LOCALE_MESSAGE_ON_NOT_SUPPORT()),
                       title.orElse(_LOCALE_ALERT_TITLE_ON_NOT_SUPPORT()), std::move(buttonList));
}

ButtonList GUIUtil::backButtonList(std::function<void()> triggered) {
    // An empty function is fine: the button then only closes the alert.
    return {{_LOCALE_LABEL_BACK(), std::move(triggered)}};
}

void GUIUtil::testAlerts() {
    // Called without arguments, these first two show their built-in texts.
    createAlertNotSupport();
    createAlertNoInternet();
    createAlertOnIssue("Test Issue Alert");
    createAlertWithBack("Testing", "Test Alert");
}

} // namespace vantor
