/*
 * Declares a single poster of app events together with the builders for those events. The static
 * builders only return a map of parameters; nothing is sent until that map is given to
 * sendAppEvent, whereas track does both for a custom event. The poster keeps two lists, one of
 * waiting events and one of the batch under way, and the three load callbacks overridden from
 * RequestLoader move events between them or discard them. The constructor must run before
 * CURRENT_MANAGER is called, and it throws if a poster already exists.
 */
#pragma once

#include "vantor/services/RequestLoader.h"

#include <functional>

namespace vantor {

/// Posts the app's usage to the Graph API as batches of app events. Events are held until the poster is activated,
/// while a post is under way, and after a post has failed. Without an address it holds and posts nothing.
class FacebookAnalytics : public RequestLoader {
public:
    using AppEvent = Value::Map;

    /// Beyond this many held events the oldest are dropped.
    static constexpr std::size_t MAX_HELD_EVENTS = 1000;

    // Event names, which the standard builders below store under "_eventName".
    static constexpr const char* FB_MOBILE_LEVEL_ACHIEVED = "fb_mobile_level_achieved";
    static constexpr const char* FB_MOBILE_ACTIVATE_APP = "fb_mobile_activate_app";
    static constexpr const char* FB_MOBILE_ADD_PAYMENT_INFO = "fb_mobile_add_payment_info";
    static constexpr const char* FB_MOBILE_ADD_TO_CART = "fb_mobile_add_to_cart";
    static constexpr const char* FB_MOBILE_ADD_TO_WISHLIST = "fb_mobile_add_to_wishlist";
    static constexpr const char* FB_MOBILE_COMPLETE_REGISTRATION = "fb_mobile_complete_registration";
    static constexpr const char* FB_MOBILE_TUTORIAL_COMPLETION = "fb_mobile_tutorial_completion";
    static constexpr const char* FB_MOBILE_INITIATED_CHECKOUT = "fb_mobile_initiated_checkout";
    static constexpr const char* FB_MOBILE_PURCHASE = "fb_mobile_purchase";
    static constexpr const char* FB_MOBILE_RATE = "fb_mobile_rate";
    static constexpr const char* FB_MOBILE_SEARCH = "fb_mobile_search";
    static constexpr const char* FB_MOBILE_SPENT_CREDITS = "fb_mobile_spent_credits";
    static constexpr const char* FB_MOBILE_ACHIEVEMENT_UNLOCKED = "fb_mobile_achievement_unlocked";
    static constexpr const char* FB_MOBILE_CONTENT_VIEW = "fb_mobile_content_view";

    // Parameter keys. The ending of a constant's name matches the kind that getCustomEventOption
    // accepts: STRING takes text, NUMBER a number, and INT or BIN a whole number. This key has no
    // such kind and is filled in by getCustomEvent.
    static constexpr const char* FB_PARAM_EVENT_NAME = "_eventName";
    static constexpr const char* FB_PARAM_APPVERSION_STRING = "_appVersion";
    static constexpr const char* FB_PARAM_LOGTIME_NUMBER = "_logTime";
    static constexpr const char* FB_PARAM_VALUETOSUM_NUMBER = "_valueToSum";
    static constexpr const char* FB_PARAM_CONTENT_ID_STRING = "fb_content_id";
    static constexpr const char* FB_PARAM_CONTENT_TYPE_STRING = "fb_content_type";
    static constexpr const char* FB_PARAM_CURRENCY_STRING = "fb_currency";
    static constexpr const char* FB_PARAM_DESCRIPTION_STRING = "fb_description";
    static constexpr const char* FB_PARAM_LEVEL_STRING = "fb_level";
    static constexpr const char* FB_PARAM_MAX_RATING_VALUE_INT = "fb_max_rating_value";
    static constexpr const char* FB_PARAM_NUM_ITEMS_INT = "fb_num_items";
    static constexpr const char* FB_PARAM_PAYMENT_INFO_AVAILABLE_BIN = "fb_payment_info_available";
    static constexpr const char* FB_PARAM_REGISTRATION_METHOD_STRING = "fb_registration_method";
    static constexpr const char* FB_PARAM_SEARCH_STRING = "fb_search_string";
    static constexpr const char* FB_PARAM_SUCCESS_BIN = "fb_success";
    // Written by getCustomEvent into each event it builds. As an option it is an unknown name, so
    // getCustomEventOption takes it only with isCustom set.
    static constexpr const char* FB_PARAM_LANG = "lang";

    /// The one poster, which lives until the app ends. `trackingIDFunc` gives the attribution identifier.
    FacebookAnalytics(const std::string& version, const std::string& fbAppId,
                      std::function<std::string()> trackingIDFunc = {}, bool isDebug = false,
                      IRequestLoaderListener* listener = nullptr, double retryConnection = 0);

    // Throws when no poster has been constructed, so test isAvailable first where that is
    // possible.
    static FacebookAnalytics* CURRENT_MANAGER();
    static bool isAvailable();
    /// Sends one custom event if there is a poster.
    static void track(const std::string& eventName, AppEvent parameters = {});

    bool isActivated() const { return _isActivated; }
    /// Activating posts the held events.
    void setIsActivated(bool isActivated);

    /// Posts the events followed by the held ones, or holds them.
    void sendAppEvent(std::vector<AppEvent> customEvents = {}, bool withAdvertiserTrack = true,
                      bool withApplicationTracking = true);

    // Adds the common fields to returnObj and returns it. Entries already there under the same
    // keys are overwritten, and an empty name adds no name entry.
    static AppEvent getCustomEvent(const std::string& _eventName, bool hasAppVersion = true, bool hasLogTime = true,
                                   AppEvent returnObj = {});
    /// Adds one parameter after testing its kind. Null, NaN and a negative whole number mean "not given".
    static AppEvent getCustomEventOption(const std::string& property, const Value& value, AppEvent returnObj = {},
                                         bool isCustom = false);

    // The standard events.
    using Text = std::optional<std::string>;
    // For this and the following builders, an absent text leaves its key out of the event, while
    // an empty string is still sent.
    static AppEvent getMobileLevelAchievedEvent(const Text& fb_level = {});
    static AppEvent getMobileActivateAppEvent();
    // The default of -1 leaves fb_success out; 0 and 1 are both sent, so "failed" and "not stated"
    // stay distinct.
    static AppEvent getMobileAppPaymentEvent(int fb_success = -1, const Text& fb_content_id = {});
    static AppEvent getMobileAddToCartEvent(double price, const Text& fb_content_type = {},
                                            const Text& fb_content_id = {}, const Text& fb_currency = {});
    static AppEvent getMobileAddToWishListEvent(double price, const Text& fb_content_type = {},
                                                const Text& fb_content_id = {}, const Text& fb_currency = {});
    static AppEvent getMobileCompleteRegistrationEvent(const Text& fb_registration_method = {});
    static AppEvent getMobileTutorialCompletionEvent(int fb_success = -1, const Text& fb_content_id = {});
    // The two integers sit between the content id and the currency, and each is left out on its
    // own when it is -1.
    static AppEvent getMobileInitiatedCheckOutEvent(double total_price, const Text& fb_content_type = {},
                                                    const Text& fb_content_id = {}, int fb_num_items = -1,
                                                    int fb_payment_info_available = -1, const Text& fb_currency = {});
    // Here the item count comes second, before the content type, unlike in the checkout builder
    // above.
    static AppEvent getMobilePurchaseEvent(double price, int fb_num_items = -1, const Text& fb_content_type = {},
                                           const Text& fb_content_id = {}, const Text& fb_currency = {});
    // The rating itself travels as "_valueToSum"; fb_max_rating_value gives the scale it was made
    // on and is left out when -1.
    static AppEvent getMobileRateEvent(double rating, const Text& fb_content_type = {}, const Text& fb_content_id = {},
                                       int fb_max_rating_value = -1);
    static AppEvent getMobileSearchEvent(const Text& fb_content_type = {}, const Text& fb_search_string = {},
                                         int fb_success = -1);
    static AppEvent getMobileSpendCreditsEvent(double total_spend, const Text& fb_content_type = {},
                                               const Text& fb_content_id = {});
    static AppEvent getMobileAchievementUnlockedEvent(const Text& fb_description = {});
    static AppEvent getMobileContentViewEvent(const Text& fb_content_type = {}, const Text& fb_content_id = {},
                                              const Text& fb_currency = {});

protected:
    // These overrides call the base versions as well, so the loader's own handling still takes
    // place.
    void completeHandler(const LoadEvent& event) override;
    void failureHandler(const LoadEvent& event) override;
    void finishLoad() override;

private:
    // Appends events that are older than the queued ones, then trims the queue to MAX_HELD_EVENTS.
    // Passing newer events would break the order on which the trimming relies.
    void hold(std::vector<AppEvent> olderEvents);
    void debugTrace(const std::string& line) const;

    // Built once by the constructor. When it is empty, sendAppEvent returns before queuing
    // anything.
    std::string _url;
    // Controls the trace lines only, not what is posted.
    bool _isDebug;
    bool _isActivated = false;
    // Called anew for each post, so the identifier may change between posts. An empty function
    // gives an empty attribution.
    std::function<std::string()> _trackingIDFunc;
    /// Newest first.
    std::vector<AppEvent> _stackEvents;
    // The batch under way, in the same order as _stackEvents. It returns there on failure and is
    // emptied on completion.
    std::vector<AppEvent> _sendingEvents;
};

} // namespace vantor
