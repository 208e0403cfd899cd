#pragma once

#include "vantor/display/social/RatingBox.h"
#include "vantor/display/social/ShareBox.h"

namespace vantor {

class FacebookOAuth;
class TwitterOAuth;

/// The one place through which the app shares and asks for ratings. The world configures it at start.
class SocialManager : public virtual Object {
public:
    /// Starts a share and gives its dialog, already shown. It serves as a button's handler too.
    using ShareHandler = std::function<Ref<ShareBox>()>;

    static constexpr const char* SHARING_MAIN_SCREEN = "Share Main Screen";
    static constexpr const char* SHARING_HIGH_SCORE = "Share Hight Score";
    static constexpr const char* SHARING_COMPLETE_STAGE = "Share Complete Stage";

    static SocialManager* CURRENT_MANAGER();

    /// Throws when a manager exists.
    SocialManager();

    // Sharing

    /// A null template stands for the default one; a network without a sign-in is shared through its web page.
    void setShareBox(bool useWebShare, DefaultTemplate* shareTemplate, GUIDesigner* shareDesigner,
                     TwitterOAuth* twitterOAuth, FacebookOAuth* facebookOAuth,
                     std::function<void()> onShareSucceededFunc = {},
                     ShareBox::MentionBoxFactory showMensionBoxFunc = {});
    bool useTwitterWebShare() const;
    bool useFacebookWebShare() const;

    /// `params` is read when a share happens, so its link may still be shortened.
    void addShareTwitterHandler(const std::string& type, Params* params, const std::string& message = {},
                                ShareBox::Photo photo = {});
    void addShareFacebookHandler(const std::string& type, const std::string& actionType, Params* params,
                                 const std::string& message = {}, ShareBox::Photo photo = {});
    /// Empty, after a warning, for a type that has no handler.
    ShareHandler getShareTwitterHandler(const std::string& type) const;
    ShareHandler getShareFacebookHandler(const std::string& type) const;

    /// `shareType` is `ShareBox::TWITTER` or `ShareBox::FACEBOOK`. An empty tweet is proposed from `params`.
    Ref<ShareBox> shareBoxFactory(const std::string& shareType, const std::string& actionType, Params* params,
                                  const std::string& message = {}, ShareBox::Photo photo = {}, bool autoShow = true);

    // Rating

    /// Starts loading the statistics if `ratingStatURL` has an address. `portalURL` takes custom ratings.
    void setRatingBox(DefaultTemplate* ratingTemplate, std::string portalAppID, const Url* ratingStatURL,
                      std::string portalURL, std::string ituneURL, std::string googleplayURL,
                      std::function<void()> onSubmitRatingFunc = {});
    /// Counts this start as a visit, and shows the rating dialog if it is due, once the statistics have loaded. While
    /// neither the custom-rating endpoint nor a store page is set, it only counts.
    void remindRateUs(int minVisitCount = 2, int frequency = 3, double lastShowWithinDays = 1.0 / 24);
    void rateHandler();
    void popUpRateUsHandler() { rateHandler(); }
    Ref<RatingBox> ratingBoxFactory() const;

    /// What has had to wait for a service is shown only if this agrees: not in the middle of a play.
    std::function<bool()> canInterruptFunc = [] { return true; };

private:
    void addShareHandler(const std::string& network, const std::string& type, const std::string& actionType,
                         Params* params, const std::string& message, ShareBox::Photo photo);
    ShareHandler getShareHandler(const std::string& network, const std::string& type) const;
    void takeRatingData(const HttpResponse& response);
    /// Ends the statistics request, and opens the dialog that waited for it.
    void removeURLHandlers();
    /// Whether a rating has somewhere to go.
    bool hasRatingService() const;

    bool _useWebShare = false;
    Ref<DefaultTemplate> _shareTemplate;
    Ref<GUIDesigner> _shareDesigner;
    Ref<TwitterOAuth> _twitterOAuth;
    Ref<FacebookOAuth> _facebookOAuth;
    std::function<void()> _onShareSucceededFunc;
    ShareBox::MentionBoxFactory _showMensionBoxFunc;
    /// By network and event type.
    std::map<std::pair<std::string, std::string>, ShareHandler> _shareHandlers;

    Ref<DefaultTemplate> _ratingTemplate;
    std::string _portalAppID;
    RatingAddresses _ratingAddresses;
    std::function<void()> _onSubmitRatingFunc;
    std::string _ratingData;
    bool _isLoadingRatingData = false;
    bool _isPendingRatingPopup = false;
};

} // namespace vantor
