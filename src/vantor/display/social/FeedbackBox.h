#pragma once

#include "platform/ui/TextInput.h"
#include "vantor/data/records/BaseRecord.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace vantor {

/// "Contact Us": sends a message and an e-mail address to the feedback script. What was typed is kept until it has
/// been sent.
class FeedbackBox : public BaseResponseBox {
public:
    static constexpr const char* RECORD_NAME = "LAST_FEEDBACK";

    static constexpr SharedText _LOCALE_TITLE_CONTACT_US{"Contact Us"};
    static constexpr SharedText _LOCALE_LABEL_MSG{"Message:"};
    static constexpr SharedText _LOCALE_LABEL_EMAIL{"Email Address:"};
    static constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_NO_MESSAGE{"Please fill in your message."};
    static constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_SEND{"Thanks for your feedback!"};
    static constexpr SharedText _LOCALE_ALERT_BTN_LABEL_ON_FAIL_TO_SEND{"Via browser"};
    static std::string _LOCALE_LABEL_EMAIL_PROMPT_TEXT();
    static std::string _LOCALE_ALERT_MESSAGE_ON_CLEAR_TXT();
    static std::string _LOCALE_ALERT_MESSAGE_ON_NO_EMAIL();
    static std::string _LOCALE_ALERT_MESSAGE_ON_FAIL_TO_SEND();

    /// `formUrl` is a web form that is offered when sending fails, as it always does with an empty script address.
    FeedbackBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, std::string feedbackScriptURL,
                std::string formUrl);

    void templateInitializeHandler() override;

    /// Of the labels and the e-mail field.
    double itemHeight = 30;

protected:
    void rightButtonTriggerHandler() override;

private:
    void saveDraft();
    void askToClear();
    static bool requireText(TextField* field, const std::string& complaint);
    void send();
    /// Once the dialog is closed a play may be running again; the alert then waits for its end.
    void report(bool isSent);
    void completeHandler();
    void failureHandler() const;

    std::string _scriptUrl;
    std::string _formUrl;
    bool _isSending = false;
    BaseRecord _recordMsg{RECORD_NAME, "message", ""};
    BaseRecord _recordMail{RECORD_NAME, "mail", ""};
    Ref<TextArea> _txtFeedback = make<TextArea>();
    Ref<TextInput> _txtContact = make<TextInput>();
};

} // namespace vantor
