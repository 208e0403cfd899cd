#pragma once

#include "platform/display/Bitmap.h"
#include "platform/ui/TextInput.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"
#include "vantor/services/api/BaseAPIAction.h"
#include "vantor/services/facebook/FacebookParams.h"

namespace vantor {

class FacebookMentionResponseBox;

/// The in-app share: the player writes a message, and once the dialog has closed and the sign-in has run, it is posted
/// through the network's API.
class ShareBox : public BaseResponseBox, public IAPIActionListener {
public:
    using MentionBoxFactory = std::function<Ref<FacebookMentionResponseBox>()>;
    using Photo = std::optional<Bitmap>;

    static constexpr const char* FACEBOOK = "Facebook";
    static constexpr const char* TWITTER = "Twitter";
    static constexpr SharedText _LOCALE_TITLE_Mention{"Mention"};

    /// `type` is the network, `action_type` an Open Graph action, `message` what the paste button puts in, and
    /// `quality` that of the photo's JPEG.
    ShareBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, std::string type, BaseOAuth* oauth,
             std::string action_type, Params* params, std::string message, Photo photo = {}, double quality = NaN);

    /// The function runs once, when the share has succeeded.
    virtual void setOnShareSucceededFunc(std::function<void()> function);
    /// Lets the player mention friends in a Facebook share.
    ShareBox* setUp(MentionBoxFactory showMentionBoxFunc);

    void onAPIActionSucceeded(Object* dispatcher) override;
    void onAPIActionFailed(Object* dispatcher) override;
    void templateInitializeHandler() override;
    void dispose() override;

    /// Null unless friends can be mentioned.
    Ref<Button> btnMention;

protected:
    void rightButtonTriggerHandler() override;
    void requireKnownNetwork() const;

    Ref<Params> _params;

private:
    AreaNames placePhoto();
    void placeEditButtons(const AreaNames& area, const Resize& margin);
    void showMentionBoxHandler();
    void reviseMentionLabel();
    /// Posts the text once the sign-in has ended with a token.
    void oauthCloseHandler(const std::string& text, bool isSignedIn);
    void postToTwitter(const std::string& text);
    void postToFacebook(const std::string& text);

    std::string _type;
    Ref<BaseOAuth> _oauth;
    std::string _action_type;
    std::string _defaultMessage;
    Photo _photo;
    int _quality;
    std::function<void()> _onShareSucceededFunc;
    Ref<TextArea> _textInput = make<TextArea>();

    MentionBoxFactory _showMentionBoxFunc;
    Ref<FacebookMentionResponseBox> _mentionResponseBox;
    /// The picker waits for its friends and has not been seen yet.
    bool _lockMentionResponseBoxCreation = false;
    /// The mentions, kept for the post when the picker goes with the dialog.
    ActionMessage _actionMessage;
};

/// The web share. It is never on screen: showing it opens the network's own share page in the system browser.
class WebShareBox : public ShareBox {
public:
    WebShareBox(DefaultTemplate* prototype, GUIDesigner* designer, std::string type, Params* params);

    /// Opening the page counts as success. If it cannot be opened, an alert says so.
    BaseResponseBox* show(bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {}) override;
    /// A function that is set after the page has opened still runs, before the next frame.
    void setOnShareSucceededFunc(std::function<void()> function) override;

private:
    bool _hasOpened = false;
};

} // namespace vantor
