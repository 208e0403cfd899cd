/*
 * Makes the shared objects and addresses on first use and keeps them to the program's end.
 * Function-local statics do this, so their settings are read no sooner than they are needed. The
 * script addresses are built together as one set, and the share-link holders come from one
 * template. The Twitter consumer is the exception: it is put together anew at each call.
 */
#include "cadenzo/data/Constants.h"

#include "cadenzo/av/AVCenter.h"
#include "vantor/constants/URI.h"
#include "vantor/display/InterfaceTexts.h"
#include "vantor/services/twitter/TwitterOAuth.h"
#include "vantor/util/XORShiftStar32.h"

namespace cadenzo {

namespace {

struct Endpoints {
    std::string promote = URI::scriptEndpoint(ServiceSettings::SCRIPT_PROMOTE_ID());
    std::string ratingStat = URI::scriptEndpoint(ServiceSettings::SCRIPT_RATING_STAT_ID());
    std::string customRating = URI::scriptEndpoint(ServiceSettings::SCRIPT_CUSTOM_RATING_ID());
    std::string feedbackForm = URI::scriptEndpoint(ServiceSettings::SCRIPT_FEEDBACK_ID());
    std::string leaderboard = URI::scriptEndpoint(ServiceSettings::SCRIPT_LEADERBOARD_ID());
};

const Endpoints& endpoints() {
    static const Endpoints addresses;
    return addresses;
}

enum ShareKind { DOWNLOAD, VICTORY };

// The kind is a template parameter only to give each pair its own static: `Url` with DOWNLOAD and
// `Url` with VICTORY are two objects, though the code is the same.
template <class Holder, ShareKind>
Holder* linkHolder() {
    static const Ref<Holder> holder = make<Holder>();
    return holder;
}

} // namespace

AVCenter* Constants::AV_CENTER_ANE() {
    static const Ref<AVCenter> center = make<AVCenter>();
    return center;
}

XORShiftStar32& Constants::RNG() {
    // One state for the whole app: a draw anywhere moves the sequence on for everyone.
    static XORShiftStar32 generator;
    return generator;
}

const std::string& Constants::SCRIPT_PROMOTE() {
    return endpoints().promote;
}

const std::string& Constants::SCRIPT_RATING_STAT() {
    return endpoints().ratingStat;
}

const std::string& Constants::SCRIPT_CUSTOM_RATING() {
    return endpoints().customRating;
}

const std::string& Constants::SCRIPT_FEEDBACK_FORM() {
    return endpoints().feedbackForm;
}

const std::string& Constants::SCRIPT_LEADERBOARD() {
    return endpoints().leaderboard;
}

OAuthConsumer Constants::T_CUSTOMER() {
    return {ServiceSettings::TWITTER_CONSUMER_KEY(), ServiceSettings::TWITTER_CONSUMER_SECRET()};
}

TwitterOAuth* Constants::T_AUTH() {
    // Title, redirect address and consumer are those of the first call; a later change of language
    // or settings doesn't build this object anew.
    static const Ref<TwitterOAuth> logIn = make<TwitterOAuth>(InterfaceTexts::_LOCALE_TITLE_LOG_IN() + " Twitter",
                                                              "Input Pin:", SHARE_REDIRECT(), T_CUSTOMER(), true);
    return logIn;
}

SharedRecord* Constants::SHARE_LINK_FB_DOWNLOAD() {
    return linkHolder<SharedRecord, DOWNLOAD>();
}

Params* Constants::SHARE_OPENGRAPH_LINK_FB_DOWNLOAD() {
    return linkHolder<Params, DOWNLOAD>();
}

Url* Constants::SHARE_LINK_TWITTER_DOWNLOAD() {
    return linkHolder<Url, DOWNLOAD>();
}

SharedRecord* Constants::SHARE_LINK_FB_VICTORY() {
    return linkHolder<SharedRecord, VICTORY>();
}

Params* Constants::SHARE_OPENGRAPH_LINK_FB_VICTORY() {
    return linkHolder<Params, VICTORY>();
}

Url* Constants::SHARE_LINK_TWITTER_VICTORY() {
    return linkHolder<Url, VICTORY>();
}

} // namespace cadenzo
