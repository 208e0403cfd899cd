#pragma once

#include "vantor/services/api/BaseAPIAction.h"

namespace vantor {

class FacebookOAuth;
class FuncObject;

/// One call of the Graph API. It runs the sign-in first, silently if `isSlience`, and then carries its token.
class FacebookGraphicAPI : public BaseAPIAction {
public:
    using Call = Ref<FacebookGraphicAPI>;

    static constexpr const char* GET = HttpRequest::GET;
    static constexpr const char* POST = HttpRequest::POST;
    static constexpr const char* DELETE = HttpRequest::DELETE;

    static std::string _LOCALE_ALERT_MESSAGE_ON_PENDING();
    static std::string _LOCALE_ALERT_MESSAGE_ON_ERROR_A();
    static std::string _LOCALE_ALERT_MESSAGE_ON_ERROR_B();

    explicit FacebookGraphicAPI(FacebookOAuth* oauth, IAPIActionListener* listener = nullptr);

    // These keep the reply as text, except for the upload of a photo.
    static Call feed(FacebookOAuth* oauth, bool isSlience, const std::string& method, const Params* params = nullptr,
                     IAPIActionListener* listener = nullptr);
    static Call photos(FacebookOAuth* oauth, bool isSlience, const std::string& method, const Params* params = nullptr,
                       Bytes fileContent = {}, IAPIActionListener* listener = nullptr);
    static Call shareOpenGraph(FacebookOAuth* oauth, bool isSlience, const std::string& method,
                               const std::string& actionType, const Params* params = nullptr,
                               IAPIActionListener* listener = nullptr);

    // These parse the reply as JSON.
    static Call score(FacebookOAuth* oauth, bool isSlience, const std::string& method, std::uint32_t score = 0,
                      const Params* params = nullptr, IAPIActionListener* listener = nullptr);
    static Call getFriendScores(FacebookOAuth* oauth, bool isSlience, int limit = 25, const Params* params = nullptr,
                                IAPIActionListener* listener = nullptr);
    static Call getTaggableFriends(FacebookOAuth* oauth, bool isSlience, int limit = 500,
                                   const Params* params = nullptr, IAPIActionListener* listener = nullptr);
    static Call getInvitableFriends(FacebookOAuth* oauth, bool isSlience, const Params* params = nullptr,
                                    IAPIActionListener* listener = nullptr);
    static Call getProfilePicture(FacebookOAuth* oauth, bool isSlience, const std::string& userid,
                                  const Params* params = nullptr, bool redirect = false,
                                  IAPIActionListener* listener = nullptr);

    std::string id() const { return responseData()["id"].toText(); }
    std::string post_id() const { return responseData()["post_id"].toText(); }

    void send(bool isSlience, const std::string& method, const std::string& action,
              const Params* additionalRequestParams = nullptr);
    void sendWithFile(bool isSlience, const std::string& method, const std::string& action, const Params* params,
                      UploadFile file);
    /// Only a call that was not silent can be sent again.
    bool hasResendData() const { return _resendData != nullptr; }
    void resend();

    /// Also shows the player the service's error, if it names one.
    void actionFailedHandler(const HttpResponse& response) override;

private:
    void start(bool isSlience, const std::function<void()>& closeHandler);

    Ref<FuncObject> _resendData;
};

} // namespace vantor
