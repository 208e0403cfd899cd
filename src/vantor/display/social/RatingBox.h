#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextInput.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace vantor {

class ScaleBar;

/// Where a rating goes: a good one to the store page of the device, any other to the custom-rating endpoint.
struct RatingAddresses {
    std::string defaultURL;
    std::string appleURL = {};
    std::string androidURL = {};
    std::string pcURL = {};
    std::string macURL = {};
    std::string linuxURL = {};

    /// Empty where this device has none.
    std::string storePage() const;
};

/// Asks the player to rate the game, and keeps the record that decides when to ask unprompted.
///
/// The statistics choose the view: stars and a comment ("Original"), the game's score with an invitation to the store
/// ("ReviewStat"), or the store page at once ("Simple"). Without a store page it is always the first.
class RatingBox : public BaseResponseBox {
public:
    static constexpr const char* PARAM_DEVICE_TYPE = "type";
    static constexpr const char* PARAM_APP_KEY = "key";
    static constexpr const char* PARAM_POP_UP_TYPE = "popUpType";
    static constexpr const char* PARAM_MESSAGE = "message";
    static constexpr const char* PARAM_SCORE = "score";
    static constexpr const char* PARAM_REVIEW_NUM = "reviewNum";
    static constexpr const char* DEVICE_TYPE_ANDROID = "android";
    static constexpr const char* DEVICE_TYPE_IOS = "ios";
    static constexpr const char* POPUP_TYPE_ORIGINAL = "Original";
    static constexpr const char* POPUP_TYPE_REVIEWSTAT = "ReviewStat";
    static constexpr const char* POPUP_TYPE_SIMPLEVIEW = "Simple";

    static constexpr const char* RECORD_NAME = "RatingData";
    /// The share of the stars from which a rating is good.
    static constexpr double THRESHOLD_RATIO = 0.5;

    static constexpr SharedText _LOCALE_TITLE_HELP_US{"Please Help!"};
    static constexpr SharedText _LOCALE_MESSAGE_HELP_US{"Rate us on app store now?"};

    /// Counts a visit, and says whether the dialog should show by itself on this one.
    static bool isAutoShowEnabled(int minVisitCount = 2, int frequency = 3, double lastShowWithinDays = 0.5);
    static bool hasLastShowRatingDateWithin(double days);
    static bool isLastRatingUnderThreshold();

    /// `name` is the app's key at the custom-rating endpoint. Texts left empty are the usual ones.
    RatingBox(DefaultTemplate* prototype, GUIDesigner* designer, std::string name = {}, const UiText& title = {},
              const UiText& commentPrompt = {}, const UiText& rightButtonLabel = {},
              const UiText& leftButtonLabel = {});

    /// In stars, and as a share of all five.
    double rating() const;
    double ratio() const;

    /// Takes the statistics, as a map or its JSON text. Anything else leaves the dialog without.
    void setRatingData(const Value& data);
    bool isReviewStat() const { return offersStoreView(POPUP_TYPE_REVIEWSTAT); }
    bool isSimpleView() const { return offersStoreView(POPUP_TYPE_SIMPLEVIEW); }
    bool isOriginalView() const { return !isReviewStat() && !isSimpleView(); }

    /// Makes `submitToURL` the close action.
    void submitOnClose(RatingAddresses addresses);
    /// Records and passes on what the player has confirmed; true if that opened a store page.
    bool submitToURL(const RatingAddresses& addresses);

    /// Null when the "Simple" view has gone straight to the store.
    BaseResponseBox* show(bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {}) override;
    void templateInitializeHandler() override;
    void dispose() override;

    /// Called after every submission.
    std::function<void()> onSubmitRatingFunc;

protected:
    void draw() override;

private:
    bool offersStoreView(std::string_view popUpType) const;
    double placeGroup(LayoutGroup* group, Control* upper, Control* lower);
    void refreshCommentField();
    void sendCustomRating(const std::string& endpoint) const;

    std::string _name;
    Value _ratingData;
    RatingAddresses _addresses;

    Ref<LayoutGroup> _ratingGroup = make<LayoutGroup>();
    Ref<ScaleBar> _starsBar;
    Ref<TextInput> _commentField = make<TextInput>();
    Ref<LayoutGroup> _statisticsGroup = make<LayoutGroup>();
    Ref<TextRenderer> _statisticsText;
    Ref<ScaleBar> _statisticsBar;
};

} // namespace vantor
