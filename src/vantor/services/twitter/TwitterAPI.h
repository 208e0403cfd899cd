#pragma once

#include "vantor/services/api/BaseAPIAction.h"

namespace vantor {

/// The parameters of the Twitter calls. What is null or empty is left out.
struct TwitterParams {
    static Ref<Params> account_verifyCredentials(bool include_entities = false, bool skip_status = true);
    static Ref<Params> statuses_update(const std::string& status, const std::string& in_reply_to_status_id = {},
                                       const Value& lat = {}, const Value& long_ = {},
                                       const std::string& place_id = {});
    static Ref<Params> statuses_updateWithMedia(const std::string& status,
                                                const std::string& in_reply_to_status_id = {}, const Value& lat = {},
                                                const Value& long_ = {}, const std::string& place_id = {});
};

/// One signed call of Twitter's REST interface. Every call but the credential check runs the sign-in first.
class TwitterAPI : public BaseAPIAction {
public:
    static std::string VERIFY_URL();

    explicit TwitterAPI(BaseOAuth* oauth, IAPIActionListener* listener = nullptr);

    static Ref<TwitterAPI> account_verifyCredentials(BaseOAuth* oauth, Params* params,
                                                     IAPIActionListener* listener = nullptr);
    static Ref<TwitterAPI> statuses_update(BaseOAuth* oauth, Params* params, IAPIActionListener* listener = nullptr);
    /// `media` is a JPEG.
    static Ref<TwitterAPI> statuses_updateWithMedia(BaseOAuth* oauth, Params* params, Bytes media,
                                                    IAPIActionListener* listener = nullptr);

    /// "JSON" is not `RESPONSE_FORMAT_JSON`: by default the reply stays text.
    void sendHTTPGet(const std::string& action, Params* params, const std::string& format = "JSON");
    void sendHTTPPost(const std::string& action, Params* params);
    void send(const std::string& method, const std::string& action, Params* params, const std::string& format = "JSON");
    void sendWithFile(const std::string& method, const std::string& action, Params* params, UploadFile file);

    /// Also shows the player why a tweet was refused.
    void actionFailedHandler(const HttpResponse& response) override;

private:
    static constexpr const char* VERIFY_ACTION = "account/verify_credentials.json";

    static std::string REQUEST_URL(const std::string& action);
};

} // namespace vantor
