/*
 * Runs the rating dialog and keeps the stored figures that decide when it may appear unprompted.
 * `isAutoShowEnabled` reads those figures and counts the visit, while `show` and `submitToURL`
 * write the rest. The statistics and the store address together choose the view, so
 * `setRatingData` and `submitOnClose` both have to run before `show`, or the player gets plain
 * stars and a comment field. On closing, `submitToURL` sends a good rating to the store, and stars
 * that the player chose go to the custom endpoint when no store page opens.
 */
#include "vantor/display/social/RatingBox.h"

#include "platform/net/Browser.h"
#include "platform/net/Http.h"
#include "platform/storage/Json.h"
#include "vantor/data/records/DateRecord.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/ScaleBar.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/util/DeviceUtils.h"
#include "vantor/util/Params.h"

namespace vantor {
namespace {

constexpr double BAR_HEIGHT = 100;
constexpr double COMMENT_HEIGHT = 36;
// Half of five stars gives a ratio of exactly 0.5, which meets `THRESHOLD_RATIO`, so an untouched
// bar counts as a good rating and starts without the comment field.
constexpr double INITIAL_STARS = 2.5;
constexpr double QUARTER_STAR = 0.25;
// Twenty steps of 0.25 make up the five stars, and each step takes 1/20 of the bar, so a score
// such as 4.25 can be drawn.
constexpr int QUARTER_STARS = 20;
constexpr double SIDE_MARGIN_RATIO = 0.075;
constexpr SharedText COMMENT_PROMPT{"Any Suggestion?", " :)\n"};

struct RatingRecord {
    BaseRecord visitCount{RatingBox::RECORD_NAME, "Count Visit", 0};
    BaseRecord lastVersion{RatingBox::RECORD_NAME, "App Version", ""};
    DateRecord lastSubmitDate{RatingBox::RECORD_NAME, "Last Sumbit Rating Date"};
    BaseRecord lastSubmitRating{RatingBox::RECORD_NAME, "Last Sumbit Rating", 0};
    DateRecord lastShowDate{RatingBox::RECORD_NAME, "Last Show Rating Date"};
};

// The records are created on first use, so they do not depend on the order in which static objects
// of other files are initialized.
RatingRecord& record() {
    static RatingRecord record;
    return record;
}

} // namespace

// The first device group that matches decides, even if its address is empty; later entries are
// then not tried.
std::string RatingAddresses::storePage() const {
    for (const auto& [devices, page] : {std::pair{DeviceUtils::DEVICE_IOS, appleURL},
                                        {DeviceUtils::DEVICE_ANDROID_LINUX, androidURL},
                                        {DeviceUtils::DEVICE_WINDOWS, pcURL},
                                        {DeviceUtils::DEVICE_MAC_OS, macURL},
                                        {DeviceUtils::DEVICE_LINUX, linuxURL}}) {
        if (DeviceUtils::isDevice(devices)) {
            return page;
        }
    }
    return {};
}

// Each call adds a visit, so call it once per visit. With the defaults of 2 and 3, visit 1 is too
// early, visit 2 is no multiple of 3, and visit 3 may show the dialog, then visit 6. A rating
// given on this app version, or a good one on any version, stops the asking. A `frequency` of 0
// makes `fmod` NaN, so the dialog never shows by itself.
bool RatingBox::isAutoShowEnabled(int minVisitCount, int frequency, double lastShowWithinDays) {
    const double visits = record().visitCount.value().toNumber() + 1;
    record().visitCount.setValue(visits);
    return record().lastVersion.value().toText() != DeviceUtils::appVersion() && visits >= minVisitCount &&
           isLastRatingUnderThreshold() && !hasLastShowRatingDateWithin(lastShowWithinDays) &&
           std::fmod(visits, frequency) == 0;
}

// A span of exactly `days` still counts as within and holds the dialog back.
bool RatingBox::hasLastShowRatingDateWithin(double days) {
    return record().lastShowDate.spanDays() <= days;
}

bool RatingBox::isLastRatingUnderThreshold() {
    return record().lastSubmitRating.value().toNumber() < THRESHOLD_RATIO;
}

// Both bars are made with a NaN width, because the real one is known only when `placeGroup` has
// put their group into the content area.
RatingBox::RatingBox(DefaultTemplate* prototype, GUIDesigner* designer, std::string name, const UiText& title,
                     const UiText& commentPrompt, const UiText& rightButtonLabel, const UiText& leftButtonLabel)
    : BaseResponseBox(prototype, designer), _name(std::move(name)),
      _starsBar(ScaleBar::create5StarsBar(NaN, BAR_HEIGHT, INITIAL_STARS)),
      _statisticsText(GUIUtil::createGUIRenderer(" ", FontsManager::TITLE_TEXT_FORMAT)),
      _statisticsBar(ScaleBar::create5StarsBar(NaN, BAR_HEIGHT, INITIAL_STARS,
                                               std::vector(QUARTER_STARS, 1.0 / QUARTER_STARS), QUARTER_STAR)) {
    getTemplate()->setTitle(title.orElse(GUIUtil::_LOCALE_LABEL_RATE_US() + "!"));
    getTemplate()->setResponseArea({leftResponse(leftButtonLabel.orElse(GUIUtil::_LOCALE_LABEL_LATER())),
                                    rightResponse(rightButtonLabel.orElse(GUIUtil::_LOCALE_LABEL_SUBMIT()))});
    _starsBar->setHasInteraction(true);
    _starsBar->addEventListener(Event::CHANGE, this, &RatingBox::refreshCommentField);
    _commentField->setPrompt(commentPrompt.orElse(COMMENT_PROMPT()).shown());
    _commentField->setHeight(COMMENT_HEIGHT);
    _statisticsText->setWordWrap(true);
}

double RatingBox::rating() const {
    return _starsBar->value();
}

double RatingBox::ratio() const {
    return rating() / _starsBar->maximum();
}

// False or empty data returns early and keeps what was set before. Text that does not parse
// becomes an empty value and ends at the warning.
void RatingBox::setRatingData(const Value& data) {
    if (!data.toBool()) {
        return;
    }
    _ratingData = data.isText() ? parseJson(data.toText()).value_or(Value()) : data;
    if (!_ratingData.isMap()) {
        trace("[WARNING] Unknown Rating Data");
        return;
    }
    _statisticsText->setText(_ratingData[PARAM_MESSAGE].toText());
    _statisticsBar->setValue(orElse(_ratingData[PARAM_SCORE].toNumber(), 0));
}

/// Both store views submit stars that the player never chose, which only a visit to the store makes up for.
bool RatingBox::offersStoreView(std::string_view popUpType) const {
    // The addresses are empty until `submitOnClose` has run, so before that call both store views
    // are off whatever the statistics say.
    return _ratingData[PARAM_POP_UP_TYPE].toText() == popUpType && !_addresses.storePage().empty();
}

BaseResponseBox* RatingBox::show(bool isModal, const DisplayObjectFactory& customOverlayFactory) {
    // Recorded before the view is chosen, so that going straight to the store also counts as
    // having asked.
    record().lastShowDate.setToday();
    if (isSimpleView()) {
        if (submitToURL(_addresses)) {
            return nullptr;
        }
        // The store did not open. Without statistics the "Simple" view is off, so the dialog below
        // appears with stars and a comment field.
        _ratingData = {};
    }
    return BaseResponseBox::show(isModal, customOverlayFactory);
}

void RatingBox::templateInitializeHandler() {
    const double width = placeGroup(_ratingGroup, _starsBar, _commentField);
    placeGroup(_statisticsGroup, _statisticsText, _statisticsBar);
    // This has to follow `placeGroup`, which gives the bar the full width. In a group 600 wide it
    // ends up 400 wide.
    _statisticsBar->setWidth(width * 2 / 3);
}

/// Stacks the two in the middle of the content, and answers the width that they get.
double RatingBox::placeGroup(LayoutGroup* group, Control* upper, Control* lower) {
    const auto layout = make<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::Center;
    layout->verticalAlign = VerticalAlign::Middle;
    group->setItemLayout(layout);
    GUIDesigner::setRatio(addChildWithResize(group, {"CONTENT"}), SIDE_MARGIN_RATIO, 1 - SIDE_MARGIN_RATIO);
    // The group is placed before this loop because both parts take their width from it.
    for (Control* part : {upper, lower}) {
        part->setWidth(group->width());
        group->addChild(part);
    }
    return group->width();
}

void RatingBox::draw() {
    getTemplate()->validate();
    // The two groups share the same content area, so exactly one of them may be visible.
    _ratingGroup->setVisible(!isReviewStat());
    _statisticsGroup->setVisible(isReviewStat());
    as<Button>(getTemplate()->respRight())
        ->setLabel(isReviewStat() ? GUIUtil::_LOCALE_LABEL_SURE() : GUIUtil::_LOCALE_LABEL_SUBMIT());
    BaseResponseBox::draw();
    refreshCommentField();
}

// Two stars give 0.4 and show the field; 2.5 stars give 0.5 and hide it. Taking it out of the
// layout as well lets the bar move to the middle instead of leaving a gap.
void RatingBox::refreshCommentField() {
    const bool isPoor = ratio() < THRESHOLD_RATIO;
    _commentField->setVisible(isPoor);
    _commentField->setIncludeInLayout(isPoor);
}

void RatingBox::submitOnClose(RatingAddresses addresses) {
    // Kept as a member because the close action reads it later and the choice of view needs it
    // before the dialog shows.
    _addresses = std::move(addresses);
    onCloseFunc = [this] { submitToURL(_addresses); };
}

bool RatingBox::submitToURL(const RatingAddresses& addresses) {
    // Closing by any other way than the right button submits and records nothing. The "Simple"
    // view is let through because it has no button to press.
    if (!isSimpleView() && !isRightButtonTriggered()) {
        return false;
    }
    const std::string storePage = ratio() >= THRESHOLD_RATIO ? addresses.storePage() : "";
    // Recorded before the page opens, whether it then opens or not.
    record().lastSubmitDate.setToday();
    record().lastVersion.setValue(DeviceUtils::appVersion());
    record().lastSubmitRating.setValue(ratio());
    const bool hasOpenedStore = !storePage.empty() && openInBrowser(storePage);
    // The stars that the player chose still reach us when the store does not open.
    if (!hasOpenedStore && isOriginalView()) {
        sendCustomRating(addresses.defaultURL);
    }
    if (onSubmitRatingFunc) {
        onSubmitRatingFunc();
    }
    return hasOpenedStore;
}

// The endpoint gets the rating in stars, such as 2, while the record holds the ratio, 0.4. No
// callback is passed, so a failed request goes unnoticed here.
void RatingBox::sendCustomRating(const std::string& endpoint) const {
    Url address(endpoint);
    address.addParam("name", _name);
    address.addParam("deviceType", fmt::format("{} ({})", DeviceUtils::deviceType(), DeviceUtils::resolution()));
    address.addParam("rating", rating());
    address.addParam("comment", _commentField->text());
    Http::send({.url = address.toString()});
}

void RatingBox::dispose() {
    BaseResponseBox::dispose();
    // Releases whatever the callback has captured; a submission after this reports to nobody.
    onSubmitRatingFunc = nullptr;
}

} // namespace vantor
