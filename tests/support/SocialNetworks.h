#pragma once

#include "platform/device/NativeWebView.h"
#include "support/LoopbackServer.h"
#include "vantor/services/facebook/FacebookOAuth.h"
#include "vantor/services/twitter/TwitterOAuth.h"

namespace support {

/// An in-app browser that loads nothing and goes where the test sends it.
class FakeWebView : public NativeWebView {
public:
    /// Gives the platform a web view from now on.
    static void install();
    static inline Weak<FakeWebView> latest;

    /// A redirect to an address that cannot be loaded, as the app's own scheme is.
    void redirectTo(const std::string& url);

    void loadURL(const std::string& url) override { _location = url; }
    std::string location() const override { return _location; }
    bool isHistoryBackEnabled() const override { return false; }
    bool isHistoryForwardEnabled() const override { return false; }
    void historyBack() override {}
    void historyForward() override {}
    void setViewPort(const Rectangle&) override {}

private:
    std::string _location;
};

/// Twitter on loopback, and the settings that lead there. It checks every signature, refuses a nonce that it has seen
/// before, and knows one request token and one access token.
class FakeTwitter : public LoopbackServer {
public:
    static constexpr const char* VERIFY = "/1.1/account/verify_credentials.json";
    static constexpr const char* UPDATE = "/1.1/statuses/update.json";
    static constexpr const char* UPLOAD = "/1.1/statuses/update_with_media.json";
    /// Where the browser goes when the player consents.
    static constexpr const char* CONSENT = "fb1://authorize/?oauth_token=request-key&oauth_verifier=pin-1";

    FakeTwitter();

    Ref<vantor::TwitterOAuth> makeSignIn(bool usesBrowser = true) const;
    static Ref<vantor::OAuthToken> goodToken();
    /// The texts that were posted without a picture.
    std::vector<std::string> tweets() const;

private:
    struct Nonces;

    void onSigned(const std::string& path, const OAuthCredentials& token, const std::string& body);

    /// Shared with the answers, which may outlive this object on the server's thread.
    std::shared_ptr<Nonces> _nonces;
};

/// Facebook on loopback, and the settings that lead there. It knows one code and one access token.
class FakeFacebook : public LoopbackServer {
public:
    FakeFacebook();

    /// It shows its page in the web view.
    Ref<vantor::FacebookOAuth> makeSignIn() const;
    Ref<vantor::FacebookOAuth> makeSignedIn() const;
    /// Where the web view goes from the login page that it shows, when the player consents.
    static std::string consent();
};

} // namespace support
