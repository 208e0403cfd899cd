#pragma once

#include "vantor/services/api/OAuthSteps.h"

namespace platform {
class Alert;
}

namespace vantor {

class BaseResponseBox;
class InputBox;

/// Gets, keeps and checks the access token of one social network.
///
/// A run checks the stored token or, without one, signs in: request token, the player's consent, access token. It
/// dispatches `Event::COMPLETE` when it has a good token and `Event::CLOSE` when it ends, whatever the outcome. A
/// sign-in that the player walks away from dispatches neither.
class BaseOAuth : public EventDispatcher, public IAPIActionListener {
public:
    static std::string _LOCALE_ALERT_MESSAGE_ON_ISSUE();

    /// `title` and `defaultMessage` are the title and prompt of the PIN box.
    BaseOAuth(std::string localDataName, std::string title, std::string defaultMessage, std::string redirect_URI,
              OAuthSignature signature, OAuthConsumer consumer);

    const OAuthConsumer& consumer() const { return _consumer; }
    /// The stored access token, or null.
    OAuthToken* token() const;
    void setToken(OAuthToken* token);
    void clearToken();

    /// Begins a run. A silent one shows nothing, and does nothing at all without a stored token.
    void start(bool isSilence);
    /// Begins a run and calls `onDone` exactly once: with true when a run has confirmed or obtained a token, with false
    /// when it has failed or was abandoned. So nothing that waits for one sign-in is ever released by a later one.
    void signIn(bool isSilence, std::function<void(bool isSignedIn)> onDone);

    void onAPIActionSucceeded(Object* dispatcher) override;
    void onAPIActionFailed(Object* dispatcher) override;
    void onComplete();
    void onEnd();

    /// Makes the box into which the player copies the verifier when the page cannot hand it back.
    std::function<Ref<InputBox>()> inputBoxFactory;

protected:
    /// Stands for the verifier when the player has refused. The service turns it down, which ends the run.
    static constexpr const char* REFUSED_VERIFIER = "200";

    /// Whether the dispatcher is the check of the stored token.
    virtual bool isInspectAccessToken(const Object* dispatcher) const = 0;
    /// Whether a failed check is the service's verdict on the token, and not just a lack of connection.
    virtual bool isTokenRejected(const BaseAPIAction& inspection) const = 0;
    virtual void validateAccessToken() = 0;
    /// The verifier in an address; empty unless it is the redirect of this very sign-in.
    virtual std::string getAuthVerifier(const std::string& url) const = 0;

    virtual void startAuthorize();
    virtual void startRequestAccessToken(const std::string& verifier);
    void startRequestToken();
    void sendAuthorize(const std::string& contentType = {}, const Params* additionalRequestParams = nullptr,
                       bool isBundleURL = false);
    void sendAccessToken(const Params* params, bool isByQuery);

    /// The token of the sign-in under way, or null.
    OAuthToken* requestToken() const;
    /// The address taken apart, if it is the redirect address.
    std::optional<ParsedUrl> parseRedirect(const std::string& url) const;
    static std::string verifierIn(const ParsedUrl& redirect, std::string_view parameter);
    static bool isActionOn(const Object* dispatcher, const std::string& url);

    /// What the store gives when it holds no token: nothing.
    static Value tokenDataFactory();
    Ref<InputBox> defaultInputBoxFactory() const;
    void showProcessingAlert();
    void closeProcessingAlert();

    std::string _redirect_URI;
    std::optional<BaseRequestDetails> _requestTokenDetails;
    std::optional<BaseRequestDetails> _authorizeDetails;
    std::optional<BaseRequestDetails> _accessTokenDetails;

private:
    void watchWebView(WebViewResponseBox* box);
    void showInputBox();
    void invokeHandler(Event& event);
    bool validateInvokeURL(const std::string& url);
    void validateInputMessage(const InputBox* inputBox);
    void showFailAlert();
    /// The failure alert's Back: the run ends.
    void closeFailAlertHandler();

    /// Forgets the sign-in under way, so that nothing which still arrives for it counts.
    void dropSignIn();
    void abandonSignIn();
    bool isDropped(const Object* dispatcher) const;
    void releaseWaiters(bool isSignedIn);

    std::string _localDataName;
    std::string _title;
    std::string _defaultMessage;
    OAuthSignature _signature;
    OAuthConsumer _consumer;

    /// Set from the first step of a sign-in until the player has answered.
    Ref<OAuthRequestToken> _requestToken;
    Ref<OAuthAccessToken> _accessToken;
    /// The web view or PIN box that waits for the player.
    Weak<BaseResponseBox> _authorizeBox;
    Weak<Alert> _processingAlert;
    Weak<Alert> _failAlert;
    bool _isSilence = false;
    bool _isConfirmed = false;
    std::vector<std::function<void(bool)>> _waiters;
};

} // namespace vantor
