/*
 * Plays the part of two sign-in services on local HTTPS servers, and of the web view that shows
 * their pages. The constructors point the deployment settings at the servers, so a server has to
 * exist before the code that reads its settings. Twitter's requests are checked by signing them
 * again with OAuthSigner and comparing the results; Facebook's by comparing their fields with the
 * constants below. The web view only remembers an address, from which the answer to a login page
 * is made.
 */
#include "support/SocialNetworks.h"

#include "platform/core/Strings.h"

#include <mutex>
#include <set>

namespace support {
namespace {

using namespace vantor;

const OAuthConsumer CONSUMER{"app-key", "app-secret"};
const OAuthCredentials REQUEST_TOKEN{"request-key", "request-secret"};
const OAuthCredentials ACCESS_TOKEN{"access-key", "access-secret"};
constexpr const char* REDIRECT = "fb1://authorize/";

std::map<std::string, std::string> readAuthorization(ServedRequest request) {
    // The server's library has already decoded the header once, so a "+" in a signature is no blank.
    const std::string entries = replaceAll(replaceFirst(request.headers["authorization"], "OAuth ", ""), "+", "%2B");
    // Without its quotes, and with "&" for the commas, the header reads as a form: a="1", b="2"
    // becomes a=1&b=2. Decoding then also undoes the percent escapes.
    const FormFields fields = decodeForm(replaceAll(replaceAll(entries, "\"", ""), ", ", "&"));
    return {fields.begin(), fields.end()};
}

// Repeats the signing with the nonce and timestamp that the request names, over its query and form
// fields together. The signer puts its signature last in `fields`, where it is compared with the
// one received.
bool isSignedWith(const OAuthCredentials& token, const ServedRequest& request, const std::string& url) {
    auto header = readAuthorization(request);
    FormFields fields(request.query.begin(), request.query.end());
    fields.insert(fields.end(), request.form.begin(), request.form.end());
    // A signature does not cover itself, so one sent as a field must go before signing.
    std::erase_if(fields, [](const auto& field) { return field.first == "oauth_signature"; });
    const OAuthSigner signer{CONSUMER, token, header["oauth_nonce"], toInt32(textToNumber(header["oauth_timestamp"]))};
    signer.sign(request.method, url, fields);
    return fields.back().second == header["oauth_signature"];
}

} // namespace

/// Every nonce of a request that was signed well, on every path: a request sent again is refused.
struct FakeTwitter::Nonces {
    // Asking also records the nonce, so a second call with the same one answers false, as does a
    // request without any. The lock is needed because requests are answered on the server's
    // thread.
    bool isNew(const std::map<std::string, std::string>& authorization) {
        const auto nonce = authorization.find("oauth_nonce");
        const std::lock_guard lock(mutex);
        return nonce != authorization.end() && seen.insert(nonce->second).second;
    }

    std::mutex mutex;
    std::set<std::string> seen;
};

void FakeWebView::install() {
    // Each view made replaces `latest`, so a test reaches the newest one through it.
    factory = [] {
        const auto view = make<FakeWebView>();
        latest = view;
        return view;
    };
}

void FakeWebView::redirectTo(const std::string& url) {
    // The address is set before the event, so that a listener that asks for the location finds the
    // redirect.
    _location = url;
    dispatchEventWith(Event::ERROR);
}

FakeTwitter::FakeTwitter() : LoopbackServer(Scheme::HTTPS), _nonces(std::make_shared<Nonces>()) {
    trustCertificate();
    setDeploymentSetting("TWITTER_API_URL", url());
    setDeploymentSetting("TWITTER_SITE_URL", "https://twitter.example");
    // No token exists at this first step, so the request is signed with the consumer's secret
    // alone.
    onSigned("/oauth/request_token", {},
             "oauth_token=request-key&oauth_token_secret=request-secret&oauth_callback_confirmed=true");
    onSigned("/oauth/access_token", REQUEST_TOKEN, "oauth_token=access-key&oauth_token_secret=access-secret&a=b=token");
    for (const char* path : {VERIFY, UPDATE, UPLOAD}) {
        onSigned(path, ACCESS_TOKEN, "{}");
    }
}

void FakeTwitter::onSigned(const std::string& path, const OAuthCredentials& token, const std::string& body) {
    // The handler captures copies, and the address in full, because it must not depend on this
    // object.
    onRequest(path, [=, address = url(path), nonces = _nonces](ServedRequest request) {
        // Only the exchange of the request token needs the verifier that the player's consent
        // brings.
        const bool lacksConsent = token.key == REQUEST_TOKEN.key && request.form["oauth_verifier"] != "pin-1";
        // The nonce is checked last, so a request refused for its consent or signature does not
        // use it up.
        const bool isAccepted =
            !lacksConsent && isSignedWith(token, request, address) && nonces->isNew(readAuthorization(request));
        // The refusal quotes the request, as a careless service might.
        return isAccepted ? Reply{body} : Reply{request.headers["authorization"], 401};
    });
}

Ref<TwitterOAuth> FakeTwitter::makeSignIn(bool usesBrowser) const {
    return make<TwitterOAuth>("Log In Twitter", "Input Pin:", REDIRECT, CONSUMER, usesBrowser);
}

Ref<OAuthToken> FakeTwitter::goodToken() {
    return make<OAuthToken>(ACCESS_TOKEN.key, ACCESS_TOKEN.secret);
}

std::vector<std::string> FakeTwitter::tweets() const {
    std::vector<std::string> texts;
    for (const ServedRequest& request : requests(UPDATE)) {
        texts.push_back(request.query.at("status"));
    }
    return texts;
}

FakeFacebook::FakeFacebook() : LoopbackServer(Scheme::HTTPS) {
    trustCertificate();
    for (const char* setting : {"FB_GRAPH_URL", "FB_MOBILE_SITE_URL"}) {
        setDeploymentSetting(setting, url());
    }
    setDeploymentSetting("FB_SITE_URL", "https://facebook.example/");
    // One path serves two grants, after the same check of the client: "client_credentials" gives
    // the app's own token, and otherwise a code is exchanged for the player's.
    onRequest("/oauth/access_token", [](ServedRequest request) {
        if (request.query["client_id"] != CONSUMER.key || request.query["client_secret"] != CONSUMER.secret) {
            return Reply{.status = 400};
        }
        if (request.query["grant_type"] == "client_credentials") {
            return Reply{"access_token=app|token"};
        }
        // The redirect address must be repeated in the exchange, beside the code.
        const bool isGranted = request.query["code"] == "code-1" && request.query["redirect_uri"] == REDIRECT;
        return isGranted ? Reply{"access_token=access-key&expires=5"} : Reply{.status = 400};
    });
    // The app's token has to accompany the question, or the status is 400. An unknown player's
    // token is no error: it gives status 200 with "is_valid" false.
    onRequest("/debug_token", [](ServedRequest request) {
        return Reply{fmt::format(R"({{"data": {{"is_valid": {}}}}})", request.query["input_token"] == ACCESS_TOKEN.key),
                     request.query["access_token"] == "app|token" ? 200 : 400};
    });
}

Ref<FacebookOAuth> FakeFacebook::makeSignIn() const {
    // The view's factory has to be in place before the sign-in opens its page.
    FakeWebView::install();
    return make<FacebookOAuth>("Log In Facebook", "Code:", REDIRECT, CONSUMER, false, "", "code",
                               std::vector<std::string>{"email", "user_friends"});
}

Ref<FacebookOAuth> FakeFacebook::makeSignedIn() const {
    const auto signIn = makeSignIn();
    signIn->setToken(make<OAuthToken>(ACCESS_TOKEN.key));
    return signIn;
}

// The state is taken from the login page's address and sent back, as OAuth requires for matching
// an answer to its request. The sign-in must therefore have loaded that page in the latest view.
std::string FakeFacebook::consent() {
    const std::string state = ParsedUrl::parse(FakeWebView::latest->location())->parameter("state").value();
    return std::string(REDIRECT) + "?error_code=7&code=code-1&state=" + state;
}

} // namespace support
