/*
 * Builds the parameter maps that the poster sends. A standard builder passes its name and options
 * to standardEvent, which starts from getCustomEvent's common fields and feeds the options one by
 * one through getCustomEventOption. That method looks the key up in OPTION_KINDS, skips a value
 * that means "not given", throws on one of the wrong kind and stores the rest. Builders can
 * therefore pass on their defaults, such as -1 or an absent text, without testing them. No state
 * is shared between calls apart from the constant table.
 */
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/util/DeviceUtils.h"

namespace vantor {
namespace {

using Analytics = FacebookAnalytics;
using AppEvent = Analytics::AppEvent;

// INTEGER also covers the yes-or-no parameters, which are sent as numbers.
enum class OptionKind { TEXT, NUMBER, INTEGER };

// Serves both as the list of known option names and as their kinds. A new parameter constant needs
// an entry here, or getCustomEventOption throws for it unless isCustom is set.
const std::map<std::string_view, OptionKind> OPTION_KINDS{
    {Analytics::FB_PARAM_APPVERSION_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_CONTENT_ID_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_CONTENT_TYPE_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_CURRENCY_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_DESCRIPTION_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_LEVEL_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_REGISTRATION_METHOD_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_SEARCH_STRING, OptionKind::TEXT},
    {Analytics::FB_PARAM_LOGTIME_NUMBER, OptionKind::NUMBER},
    {Analytics::FB_PARAM_VALUETOSUM_NUMBER, OptionKind::NUMBER},
    {Analytics::FB_PARAM_MAX_RATING_VALUE_INT, OptionKind::INTEGER},
    {Analytics::FB_PARAM_NUM_ITEMS_INT, OptionKind::INTEGER},
    {Analytics::FB_PARAM_PAYMENT_INFO_AVAILABLE_BIN, OptionKind::INTEGER},
    {Analytics::FB_PARAM_SUCCESS_BIN, OptionKind::INTEGER},
};

// The rule differs by kind. For TEXT, an empty string is still given, since only a non-text value
// that counts as false is skipped. For NUMBER only NaN is skipped, so a price of -5 is kept; for
// INTEGER a negative is skipped, so -1 items are left out but 0 items are sent.
bool meansNotGiven(OptionKind kind, const Value& value) {
    if (kind == OptionKind::TEXT) {
        return !value.isText() && !value.toBool();
    }
    return value.isNumber() && (kind == OptionKind::NUMBER ? std::isnan(value.toNumber()) : value.toNumber() < 0);
}

bool isOfKind(OptionKind kind, const Value& value) {
    if (kind == OptionKind::TEXT) {
        return value.isText();
    }
    // A whole number equals its own integer conversion: 3.0 passes as INTEGER, while 3.5 does not.
    return value.isNumber() && (kind == OptionKind::NUMBER || value.toNumber() == value.toInt());
}

/// One parameter of a standard event.
struct Option {
    Option(const char* name, Value value) : name(name), value(std::move(value)) {}
    // An absent text becomes a null Value, which meansNotGiven later drops.
    Option(const char* name, const Analytics::Text& text) : Option(name, text ? Value(*text) : Value()) {}

    // Not copied, so the name must outlive the Option; the builders pass string constants.
    const char* name;
    Value value;
};

/// The parameters by which most standard events say what they are about.
struct Content {
    // The order of the fields matters, because several builders fill them by position as type, id,
    // currency.
    Analytics::Text type = {};
    Analytics::Text id = {};
    Analytics::Text currency = {};
};

AppEvent standardEvent(const char* name, std::vector<Option> options, const Content& content = {}) {
    // Appended whether set or not; the absent ones are dropped in the loop below.
    options.insert(options.end(), {{Analytics::FB_PARAM_CONTENT_TYPE_STRING, content.type},
                                   {Analytics::FB_PARAM_CONTENT_ID_STRING, content.id},
                                   {Analytics::FB_PARAM_CURRENCY_STRING, content.currency}});
    // The common fields go in first, so an option with the same key would replace them.
    AppEvent event = Analytics::getCustomEvent(name);
    for (const Option& option : options) {
        // The map is moved in and handed back on each pass, which avoids copying it per option. An
        // invalid option throws, and no event is returned.
        event = Analytics::getCustomEventOption(option.name, option.value, std::move(event));
    }
    return event;
}

} // namespace

AppEvent FacebookAnalytics::getCustomEvent(const std::string& _eventName, bool hasAppVersion, bool hasLogTime,
                                           AppEvent returnObj) {
    if (!_eventName.empty()) {
        returnObj[FB_PARAM_EVENT_NAME] = _eventName;
    }
    if (hasAppVersion) {
        returnObj[FB_PARAM_APPVERSION_STRING] = DeviceUtils::appVersion();
    }
    if (hasLogTime) {
        // Rounded down to a whole number before it is stored.
        returnObj[FB_PARAM_LOGTIME_NUMBER] = std::floor(Date::now().time);
    }
    // Unlike the version and the time, the language has no flag to leave it out.
    returnObj[FB_PARAM_LANG] = DeviceUtils::language();
    return returnObj;
}

AppEvent FacebookAnalytics::getCustomEventOption(const std::string& property, const Value& value, AppEvent returnObj,
                                                 bool isCustom) {
    if (const auto known = OPTION_KINDS.find(property); known != OPTION_KINDS.end()) {
        // Tested before the kind, because a null text would fail the kind test and throw instead
        // of being left out.
        if (meansNotGiven(known->second, value)) {
            return returnObj;
        }
        if (!isOfKind(known->second, value)) {
            throw ArgumentError("Invalid fb analytics option value: " + property);
        }
    } else if (!isCustom) {
        // isCustom lifts only this refusal. A known name is still checked when it is set, and an
        // unknown one is then stored without any test of its value.
        throw ArgumentError("Unknown fb analytics option: " + property);
    }
    returnObj[property] = value;
    return returnObj;
}

AppEvent FacebookAnalytics::getMobileLevelAchievedEvent(const Text& fb_level) {
    return standardEvent(FB_MOBILE_LEVEL_ACHIEVED, {{FB_PARAM_LEVEL_STRING, fb_level}});
}

AppEvent FacebookAnalytics::getMobileActivateAppEvent() {
    // With no options and no content, only the name and the common fields remain.
    return standardEvent(FB_MOBILE_ACTIVATE_APP, {});
}

AppEvent FacebookAnalytics::getMobileAppPaymentEvent(int fb_success, const Text& fb_content_id) {
    // Only the id is named, so type and currency stay absent and are not sent.
    return standardEvent(FB_MOBILE_ADD_PAYMENT_INFO, {{FB_PARAM_SUCCESS_BIN, fb_success}}, {.id = fb_content_id});
}

AppEvent FacebookAnalytics::getMobileAddToCartEvent(double price, const Text& fb_content_type,
                                                    const Text& fb_content_id, const Text& fb_currency) {
    // The price travels as "_valueToSum". A price of 0 is sent; NaN would leave the key out.
    return standardEvent(FB_MOBILE_ADD_TO_CART, {{FB_PARAM_VALUETOSUM_NUMBER, price}},
                         {fb_content_type, fb_content_id, fb_currency});
}

AppEvent FacebookAnalytics::getMobileAddToWishListEvent(double price, const Text& fb_content_type,
                                                        const Text& fb_content_id, const Text& fb_currency) {
    return standardEvent(FB_MOBILE_ADD_TO_WISHLIST, {{FB_PARAM_VALUETOSUM_NUMBER, price}},
                         {fb_content_type, fb_content_id, fb_currency});
}

AppEvent FacebookAnalytics::getMobileCompleteRegistrationEvent(const Text& fb_registration_method) {
    return standardEvent(FB_MOBILE_COMPLETE_REGISTRATION,
                         {{FB_PARAM_REGISTRATION_METHOD_STRING, fb_registration_method}});
}

AppEvent FacebookAnalytics::getMobileTutorialCompletionEvent(int fb_success, const Text& fb_content_id) {
    return standardEvent(FB_MOBILE_TUTORIAL_COMPLETION, {{FB_PARAM_SUCCESS_BIN, fb_success}}, {.id = fb_content_id});
}

AppEvent FacebookAnalytics::getMobileInitiatedCheckOutEvent(double total_price, const Text& fb_content_type,
                                                            const Text& fb_content_id, int fb_num_items,
                                                            int fb_payment_info_available, const Text& fb_currency) {
    // For a total of 9.99 with id "x", 2 items and the other defaults, the event gains
    // "_valueToSum" 9.99, "fb_num_items" 2 and "fb_content_id" "x", but no payment flag.
    return standardEvent(FB_MOBILE_INITIATED_CHECKOUT,
                         {{FB_PARAM_VALUETOSUM_NUMBER, total_price},
                          {FB_PARAM_NUM_ITEMS_INT, fb_num_items},
                          {FB_PARAM_PAYMENT_INFO_AVAILABLE_BIN, fb_payment_info_available}},
                         {fb_content_type, fb_content_id, fb_currency});
}

AppEvent FacebookAnalytics::getMobilePurchaseEvent(double price, int fb_num_items, const Text& fb_content_type,
                                                   const Text& fb_content_id, const Text& fb_currency) {
    return standardEvent(FB_MOBILE_PURCHASE,
                         {{FB_PARAM_VALUETOSUM_NUMBER, price}, {FB_PARAM_NUM_ITEMS_INT, fb_num_items}},
                         {fb_content_type, fb_content_id, fb_currency});
}

AppEvent FacebookAnalytics::getMobileRateEvent(double rating, const Text& fb_content_type, const Text& fb_content_id,
                                               int fb_max_rating_value) {
    // A rating of 4 out of 5 gives "_valueToSum" 4 and "fb_max_rating_value" 5. The content has
    // two fields filled, which leaves the currency absent.
    return standardEvent(FB_MOBILE_RATE,
                         {{FB_PARAM_VALUETOSUM_NUMBER, rating}, {FB_PARAM_MAX_RATING_VALUE_INT, fb_max_rating_value}},
                         {fb_content_type, fb_content_id});
}

AppEvent FacebookAnalytics::getMobileSearchEvent(const Text& fb_content_type, const Text& fb_search_string,
                                                 int fb_success) {
    // A search that found nothing can be reported with fb_success 0, since only a negative value
    // is skipped.
    return standardEvent(FB_MOBILE_SEARCH,
                         {{FB_PARAM_SEARCH_STRING, fb_search_string}, {FB_PARAM_SUCCESS_BIN, fb_success}},
                         {.type = fb_content_type});
}

AppEvent FacebookAnalytics::getMobileSpendCreditsEvent(double total_spend, const Text& fb_content_type,
                                                       const Text& fb_content_id) {
    // The amount spent shares the "_valueToSum" key with prices and ratings, so the event name
    // tells them apart.
    return standardEvent(FB_MOBILE_SPENT_CREDITS, {{FB_PARAM_VALUETOSUM_NUMBER, total_spend}},
                         {fb_content_type, fb_content_id});
}

AppEvent FacebookAnalytics::getMobileAchievementUnlockedEvent(const Text& fb_description) {
    return standardEvent(FB_MOBILE_ACHIEVEMENT_UNLOCKED, {{FB_PARAM_DESCRIPTION_STRING, fb_description}});
}

AppEvent FacebookAnalytics::getMobileContentViewEvent(const Text& fb_content_type, const Text& fb_content_id,
                                                      const Text& fb_currency) {
    // What was viewed is described by the content fields alone, hence the empty option list.
    return standardEvent(FB_MOBILE_CONTENT_VIEW, {}, {fb_content_type, fb_content_id, fb_currency});
}

} // namespace vantor
