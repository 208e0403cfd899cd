/*
 * Takes a message and a contact address, sends them in the query of a web request and tells the
 * player the outcome. Both texts are read from records when the dialog is built, and written back
 * when it leaves the stage, when the program exits and on a submit that no running request blocks.
 * A submit goes through the checks for empty fields, the request and the report, which may be put
 * off while the dialog is closed. The request and a delayed report each hold a reference to the
 * dialog, so it lives until then.
 */
#include "vantor/display/social/FeedbackBox.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Engine.h"
#include "platform/net/Http.h"
#include "vantor/display/social/SocialManager.h"
#include "vantor/display/social/SocialParts.h"
#include "vantor/util/DeviceUtils.h"
#include "vantor/util/Params.h"

namespace vantor {
namespace {

constexpr double CLEAR_BUTTON_SIZE = 50;
constexpr double REPORT_RETRY_SECONDS = 1;
constexpr const char* EMAIL_CHARACTERS = "0-9a-zA-Z_.+-@(),";

} // namespace

std::string FeedbackBox::_LOCALE_LABEL_EMAIL_PROMPT_TEXT() {
    return "(" + UiText("For follow up when necessary").shown() + ")";
}

std::string FeedbackBox::_LOCALE_ALERT_MESSAGE_ON_CLEAR_TXT() {
    return UiText("This will clear the text you have typed.").shown() + "\n" + GUIUtil::_LOCALE_WORD_ASK_CONTINUE();
}

std::string FeedbackBox::_LOCALE_ALERT_MESSAGE_ON_NO_EMAIL() {
    return UiText("Please fill in your email address.").shown() + "\n(" + UiText("Will NOT use for promotion").shown() +
           ")";
}

std::string FeedbackBox::_LOCALE_ALERT_MESSAGE_ON_FAIL_TO_SEND() {
    return join({GUIUtil::_LOCALE_MESSAGE_ON_UNABLE_TO_SEND(), GUIUtil::_LOCALE_MESSAGE_ON_NO_INTERNET(),
                 GUIUtil::_LOCALE_MESSAGE_ON_TRY_LATER(), UiText("Or fill the form via browser.").shown()},
                " ");
}

FeedbackBox::FeedbackBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                         std::string feedbackScriptURL, std::string formUrl)
    : BaseResponseBox(prototype, designer), _scriptUrl(std::move(feedbackScriptURL)), _formUrl(std::move(formUrl)) {
    getTemplate()->setTitle(title.orElse(_LOCALE_TITLE_CONTACT_US()));
    getTemplate()->setResponseArea(
        {leftResponse(GUIUtil::_LOCALE_LABEL_BACK()), rightResponse(GUIUtil::_LOCALE_LABEL_SUBMIT())});
    _txtFeedback->setText(_recordMsg.value().toText());
    _txtFeedback->setPadding(Insets::all(MESSAGE_PADDING));
    _txtContact->setText(_recordMail.value().toText());
    _txtContact->setPrompt(_LOCALE_LABEL_EMAIL_PROMPT_TEXT());
    _txtContact->setRestrict(EMAIL_CHARACTERS);
    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        _isSending = false;
        // An exit need not take the dialog off the stage first, so the draft is saved here as
        // well. Once the dialog is closed its removal has saved the text, and the listener is
        // dropped.
        Runtime::current().addEventListener(Runtime::EXITING, this, &FeedbackBox::saveDraft);
    });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] {
        Runtime::current().removeEventListeners(Runtime::EXITING, this);
        saveDraft();
    });
}

void FeedbackBox::templateInitializeHandler() {
    // These names tie the cells to the parts placed below, so both must change together;
    // `lblContent` and `txtContent` belong to the e-mail address. Three rows take `itemHeight`,
    // which has to be set before this runs.
    designer()->buildStructure(
        {GUIDesigner::buildEmptyRow(itemHeight, "lblFeedback"), GUIDesigner::buildEmptyRow(NaN, "txtFeedback"),
         GUIDesigner::buildEmptyRow(itemHeight, "lblContent"), GUIDesigner::buildEmptyRow(itemHeight, "txtContent")},
        {"CONTENT"});
    const auto messageLabel = GUIUtil::createGUIRenderer(_LOCALE_LABEL_MSG());
    const auto contactLabel = GUIUtil::createGUIRenderer(_LOCALE_LABEL_EMAIL());
    getTemplate()->addChildrenWithAlign({messageLabel, contactLabel}, {{"lblFeedback"}, {"lblContent"}},
                                        Border::BOTTOM_LEFT);
    addChildWithResize(_txtFeedback, {"txtFeedback"});
    addChildWithResize(_txtContact, {"txtContent"});
    const auto clearButton = createIconButton(atlasPicture("cross"), NaN, CLEAR_BUTTON_SIZE, [this] { askToClear(); });
    getTemplate()->addChildWithAlign(clearButton, {"txtFeedback"}, Border::BOTTOM_RIGHT);
}

void FeedbackBox::saveDraft() {
    _recordMsg.setValue(_txtFeedback->text());
    _recordMail.setValue(_txtContact->text());
}

// Only the message is emptied. The address stays, and the record keeps the old message until the
// next `saveDraft`.
void FeedbackBox::askToClear() {
    GUIUtil::createAlert(_LOCALE_ALERT_MESSAGE_ON_CLEAR_TXT(), GUIUtil::_LOCALE_ALERT_TITLE_WARNING(),
                         {{GUIUtil::_LOCALE_LABEL_NO()},
                          {GUIUtil::_LOCALE_LABEL_YES(), tied(this, [this] { _txtFeedback->setText(""); })}});
}

void FeedbackBox::rightButtonTriggerHandler() {
    if (_isSending) {
        GUIUtil::createAlertWithBack(GUIUtil::_LOCALE_MESSAGE_PROCESSING(), GUIUtil::_LOCALE_TITLE_WAIT());
        return;
    }
    // Saved before the checks, so a submit that is turned down for an empty field still keeps what
    // was typed.
    saveDraft();
    // The second check runs only if the first passes, so the player gets one complaint at a time,
    // the message first.
    if (requireText(_txtFeedback, _LOCALE_ALERT_MESSAGE_ON_NO_MESSAGE()) &&
        requireText(_txtContact, _LOCALE_ALERT_MESSAGE_ON_NO_EMAIL())) {
        send();
    }
}

// Only emptiness is tested: a single space passes, and the form of the address is not looked at.
// The focus moves to the field that has to be filled.
bool FeedbackBox::requireText(TextField* field, const std::string& complaint) {
    if (field->text().empty()) {
        GUIUtil::createAlertOnIssue(complaint);
        field->showFocus();
    }
    return !field->text().empty();
}

void FeedbackBox::send() {
    Url address(_scriptUrl);
    address.addParam("name", DeviceUtils::appID() + " " + DeviceUtils::appVersion());
    address.addParam("deviceType", fmt::format("{} ({}, {})", DeviceUtils::deviceType(), DeviceUtils::resolution(),
                                               DeviceUtils::language()));
    address.addParam("comment", _txtFeedback->text());
    address.addParam("contact", _txtContact->text());
    // Raised before the request starts, so that a reply handled at once could not be followed by
    // the flag being set again and blocking later submits.
    _isSending = true;
    // The player hears how it went even after closing the dialog.
    Http::send({.url = address.toString()}, nullptr, [self = Ref<FeedbackBox>(this)](const HttpResponse& response) {
        self->_isSending = false;
        self->report(response.ok());
    });
}

void FeedbackBox::report(bool isSent) {
    // An open dialog reports at once. A closed one asks again every second until
    // `canInterruptFunc` agrees or the dialog is back on show, with `isSent` handed on unchanged.
    if (!hasShown() && !SocialManager::CURRENT_MANAGER()->canInterruptFunc()) {
        mainJuggler()->delayCall(this, REPORT_RETRY_SECONDS,
                                 [self = Ref<FeedbackBox>(this), isSent] { self->report(isSent); });
    } else if (isSent) {
        completeHandler();
    } else {
        failureHandler();
    }
}

void FeedbackBox::completeHandler() {
    GUIUtil::createAlertWithBack(_LOCALE_ALERT_MESSAGE_ON_SEND(), GUIUtil::_LOCALE_TITLE_COMPLETED());
    if (hasShown()) {
        // Emptied before the base handler runs: should that close the dialog, the removal listener
        // saves an empty message and not the one just sent. The address is left for the next time.
        // The base version is called by name because the override in this class would submit
        // again.
        _txtFeedback->setText("");
        BaseResponseBox::rightButtonTriggerHandler();
    }
}

// The form's address is copied into the button's handler, which therefore does not depend on the
// dialog still being there.
void FeedbackBox::failureHandler() const {
    GUIUtil::createAlertOnIssue(
        _LOCALE_ALERT_MESSAGE_ON_FAIL_TO_SEND(), {},
        {{_LOCALE_ALERT_BTN_LABEL_ON_FAIL_TO_SEND(), [url = _formUrl] { openPageOrAlert(url); }},
         {GUIUtil::_LOCALE_LABEL_BACK()}});
}

} // namespace vantor
