/*
 * Lets the player write a message and posts it to Twitter or Facebook, or opens a web page for the
 * share instead. The right button checks the text, lets the base class close the dialog and starts
 * the sign-in, whose callback picks the network. The dialog may be disposed before that callback
 * comes, so the callback holds a reference to the box and `dispose` saves the chosen mentions. The
 * first result, good or bad, uses up the success function.
 */
#include "vantor/display/social/ShareBox.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "vantor/display/social/FacebookMentionResponseBox.h"
#include "vantor/display/social/SocialParts.h"
#include "vantor/services/facebook/FacebookGraphicAPI.h"
#include "vantor/services/facebook/FacebookOAuth.h"
#include "vantor/services/twitter/TwitterAPI.h"
#include "vantor/services/twitter/TwitterIntentsParams.h"

namespace vantor {
namespace {

constexpr double DEFAULT_JPEG_QUALITY = 80;
constexpr double PROMPT_ALPHA = 0.75;
constexpr double MENTION_STRIP_HEIGHT = 50;
constexpr double MENTION_BUTTON_HEIGHT = 40;
constexpr double EDIT_BUTTON_SIZE = 40;
constexpr double EDIT_ICON_SCALE = 0.5;
constexpr int PHOTO_ROWS = 7;
constexpr int MESSAGE_ROWS = 3;

} // namespace

// A NaN `quality` is replaced by the default before the conversion, since NaN has no integer
// counterpart.
ShareBox::ShareBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, std::string type,
                   BaseOAuth* oauth, std::string action_type, Params* params, std::string message, Photo photo,
                   double quality)
    : BaseResponseBox(prototype, designer), _params(params), _type(std::move(type)), _oauth(oauth),
      _action_type(std::move(action_type)), _defaultMessage(std::move(message)), _photo(std::move(photo)),
      _quality(toInt32(orElse(quality, DEFAULT_JPEG_QUALITY))) {
    // Posting and the web share both dereference the parameters without a check, so null is
    // refused here.
    if (!params) {
        throw ArgumentError("Need parameters for sharing.");
    }
    getTemplate()->setTitle(title.orElse(GUIUtil::_LOCALE_TITLE_SHARE_TO() + " " + _type));
    getTemplate()->setResponseArea(
        {leftResponse(GUIUtil::_LOCALE_LABEL_LATER()), rightResponse(GUIUtil::_LOCALE_LABEL_SHARE())});
}

void ShareBox::setOnShareSucceededFunc(std::function<void()> function) {
    _onShareSucceededFunc = std::move(function);
}

// Has to run before the template is initialized, because the mention button is created there or
// not at all. An empty factory means no button.
ShareBox* ShareBox::setUp(MentionBoxFactory showMentionBoxFunc) {
    _showMentionBoxFunc = std::move(showMentionBoxFunc);
    return this;
}

void ShareBox::dispose() {
    BaseResponseBox::dispose();
    // The mentions are read before the picker is disposed, and `postToFacebook` falls back on this
    // copy once the member is null.
    if (const auto picker = std::exchange(_mentionResponseBox, nullptr)) {
        _actionMessage = picker->getActionMessage({});
        picker->dispose();
    }
}

// Layout

void ShareBox::templateInitializeHandler() {
    const bool canMention = _type == FACEBOOK && _showMentionBoxFunc;
    const AreaNames area = _photo ? placePhoto() : AreaNames{"CONTENT"};
    // The strip keeps the message clear of the mention button. In an area 300 high the message
    // ends at 250 and the 40 high button starts at 260, which leaves a gap of 10.
    const Resize margin(0, 0, 0, canMention ? MENTION_STRIP_HEIGHT : 0);

    _textInput->setPadding(Insets::all(MESSAGE_PADDING));
    _textInput->setPrompt(GUIUtil::_LOCALE_PROMPT_MESSAGE());
    _textInput->promptTextRenderer()->setAlpha(PROMPT_ALPHA);
    _textInput->promptTextRenderer()->setWordWrap(true);
    addChildWithResize(_textInput, area, margin);
    placeEditButtons(area, margin);

    if (canMention) {
        btnMention =
            getTemplate()->getResponseControl(nullptr, _LOCALE_TITLE_Mention(), ResponseData::CONTENT_RESPONSE_STYLE,
                                              [this] { showMentionBoxHandler(); });
        addChildWithResize(btnMention, area, {0, designer()->getSize(area).height - MENTION_BUTTON_HEIGHT, 0, 0});
        reviseMentionLabel();
    }
}

/// Answers the lower part of the photo, over which the message lies.
AreaNames ShareBox::placePhoto() {
    designer()->splitVertical("CONTENT", PHOTO_ROWS, NaN, getTemplate()->contentGap(), {"CONTENT"});
    addChildWithResize(GUIUtil::createImageLoader(Texture::fromBitmap(*_photo), false), {"CONTENT"});
    // Parts count from zero, so with seven rows and three for the message it covers parts 4 to 6.
    return {GUIDesigner::partName("CONTENT", PHOTO_ROWS - MESSAGE_ROWS),
            GUIDesigner::partName("CONTENT", PHOTO_ROWS - 1)};
}

void ShareBox::placeEditButtons(const AreaNames& area, const Resize& margin) {
    const auto place = [&](Texture* picture, const std::string& text, double right) {
        // The handler copies `text` because it runs on a press, long after this function has
        // returned.
        const auto button =
            createIconButton(picture, EDIT_ICON_SCALE, EDIT_BUTTON_SIZE, [this, text] { _textInput->setText(text); });
        getTemplate()->addChildWithAlign(button, area, Border::BOTTOM_RIGHT, {0, 0, right, margin.bottom});
    };
    // Clearing is just putting in an empty text. This button sits at the right edge, and the paste
    // button stands one button width to its left.
    place(atlasPicture("cross"), "", 0);
    if (!_defaultMessage.empty()) {
        // The star stands in where the atlas has no paste picture.
        place(atlasPicture("paste") ? atlasPicture("paste") : atlasPicture("star 2"), _defaultMessage,
              EDIT_BUTTON_SIZE);
    }
}

// Mentions

void ShareBox::showMentionBoxHandler() {
    if (!as<FacebookOAuth>(_oauth)) {
        return;
    }
    // A picker that has been on screen is shown again, which keeps the friends chosen in it.
    if (_mentionResponseBox && !_lockMentionResponseBoxCreation) {
        _mentionResponseBox->show();
        return;
    }
    if (_mentionResponseBox && _mentionResponseBox->isWaitingForFriends()) {
        return;
    }
    // There is no picker yet, or its friends never came.
    _mentionResponseBox = _showMentionBoxFunc();
    if (!_mentionResponseBox) {
        throw Error("Nothing returned from the mention box factory.");
    }
    // While the lock is set, a press does not show the picker: it is left alone if it still waits
    // for friends and replaced if it does not. Reaching the stage lifts the lock.
    _lockMentionResponseBoxCreation = !_mentionResponseBox->hasShown();
    _mentionResponseBox->addEventListener(Event::ADDED_TO_STAGE, this,
                                          [this] { _lockMentionResponseBoxCreation = false; });
    _mentionResponseBox->onCloseFunc = tied(this, [this] { reviseMentionLabel(); });
}

void ShareBox::reviseMentionLabel() {
    const int count = _mentionResponseBox ? _mentionResponseBox->numMentions() : 0;
    // Only a count of 1 takes the singular, so the button starts with 0 and the plural.
    btnMention->setLabel(
        fmt::format("{} {}", count, count == 1 ? GUIUtil::_LOCALE_WORD_FRIEND() : GUIUtil::_LOCALE_WORD_FRIENDS()));
}

// Posting

void ShareBox::requireKnownNetwork() const {
    // `oauthCloseHandler` takes whatever is not Twitter for Facebook, which holds only because
    // this check comes first.
    if (_type != TWITTER && _type != FACEBOOK) {
        throw Error("Not supported social type.");
    }
}

void ShareBox::rightButtonTriggerHandler() {
    const std::string text = _textInput->text();
    // Trimming serves the test alone; the text is posted as typed. With nothing but blanks the
    // dialog stays open and the field gets the focus.
    if (trim(text).empty()) {
        _textInput->setFocus();
        return;
    }
    requireKnownNetwork();
    BaseResponseBox::rightButtonTriggerHandler();
    // The reference in the callback keeps the box alive until the sign-in ends, even if the closed
    // dialog has been released by everyone else.
    _oauth->signIn(false,
                   [self = Ref<ShareBox>(this), text](bool isSignedIn) { self->oauthCloseHandler(text, isSignedIn); });
}

void ShareBox::oauthCloseHandler(const std::string& text, bool isSignedIn) {
    // Without a token the sign-in has told the player already.
    if (!isSignedIn) {
        return;
    }
    if (_type == TWITTER) {
        postToTwitter(text);
    } else {
        postToFacebook(text);
    }
}

void ShareBox::postToTwitter(const std::string& text) {
    const auto status = TwitterParams::statuses_update(composeTweet(text, *_params));
    // The photo is encoded only at this point, so a share that is given up costs no encoding. The
    // box passes itself as listener and learns the result through `onAPIActionSucceeded` or
    // `onAPIActionFailed`.
    if (_photo) {
        TwitterAPI::statuses_updateWithMedia(_oauth, status, _photo->encodeJpeg(_quality), this);
    } else {
        TwitterAPI::statuses_update(_oauth, status, this);
    }
}

void ShareBox::postToFacebook(const std::string& text) {
    using Graph = FacebookGraphicAPI;
    auto* oauth = as<FacebookOAuth>(_oauth);
    // Cloned because a registered share handler passes the same parameters to each box it builds;
    // the message of one share would otherwise turn up in the next.
    const Ref<Params> post = _params->clone()->addParam("message", text);
    // The action type wins over the photo: with both set, an Open Graph action is posted and the
    // photo is not sent.
    if (!_action_type.empty()) {
        // The picker is asked while it still exists; after `dispose` the saved copy takes its
        // place.
        ActionMessage message = _mentionResponseBox ? _mentionResponseBox->getActionMessage({}) : _actionMessage;
        message.message = text;
        message.writeObject(post);
        post->addParam("fb:explicitly_shared", true);
        Graph::shareOpenGraph(oauth, false, Graph::POST, _action_type, post, this);
    } else if (_photo) {
        post->merge(FacebookPostParams::photos());
        Graph::photos(oauth, false, Graph::POST, post, _photo->encodeJpeg(_quality), this);
    } else {
        Graph::feed(oauth, false, Graph::POST, post, this);
    }
}

void ShareBox::onAPIActionSucceeded(Object*) {
    // The member is emptied before the call, so a second result cannot run the function again, and
    // the function may set a new one.
    if (const auto function = std::exchange(_onShareSucceededFunc, nullptr)) {
        function();
    }
}

void ShareBox::onAPIActionFailed(Object*) {
    _onShareSucceededFunc = nullptr;
}

// No sign-in, template or message is needed, because `show` opens a page instead of building the
// dialog. Null parameters still throw in the base constructor.
WebShareBox::WebShareBox(DefaultTemplate* prototype, GUIDesigner* designer, std::string type, Params* params)
    : ShareBox(prototype, designer, {}, std::move(type), nullptr, {}, params, {}) {}

// The network is checked before anything opens. The box is returned even when the page did not
// open, and the success function then stays set.
BaseResponseBox* WebShareBox::show(bool, const DisplayObjectFactory&) {
    requireKnownNetwork();
    _hasOpened = openPageOrAlert(_params->toString());
    if (_hasOpened) {
        onAPIActionSucceeded(this);
    }
    return this;
}

void WebShareBox::setOnShareSucceededFunc(std::function<void()> function) {
    ShareBox::setOnShareSucceededFunc(std::move(function));
    // A function set before `show` has run there already. A later one is posted rather than
    // called, so the caller can finish its own work first, and the reference keeps the box alive
    // until then.
    if (_hasOpened) {
        Runtime::current().post(this, [self = Ref<ShareBox>(this)] { self->onAPIActionSucceeded(self); });
    }
}

} // namespace vantor
