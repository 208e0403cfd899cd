/*
 * The rating is held as a number of whole units by _measurementScale, and _boundaries says how
 * much of the picture that many units cover. A change of value, a redraw or a new size all end in
 * clipLitStars(), which cuts the lit picture at that boundary. Touches go the other way, from a
 * position through the same boundaries to a step.
 */
#include "vantor/display/components/ScaleBar.h"

#include "platform/display/Touch.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/theme/AtlasPicture.h"

#include <numeric>

namespace vantor {

namespace {

Texture* orThemes(Texture* texture, const char* name) {
    return texture ? texture : atlasPicture(name);
}

// The running sums are divided by the total, so proportions may be in any measure. The list gets
// one more entry than there are units: 43, 43, 53, 53, 43, 43 add up to 278 and give 0, 0.155,
// 0.309, 0.5, 0.691, 0.845 and 1.
std::vector<double> boundariesOf(const std::vector<double>& proportions) {
    std::vector<double> boundaries{0};
    std::partial_sum(proportions.begin(), proportions.end(), std::back_inserter(boundaries));
    const double total = boundaries.back();
    for (double& boundary : boundaries) {
        boundary /= total;
    }
    return boundaries;
}

} // namespace

// The maximum follows from the number of proportions: ten of them with a unit of 0.5 make 5.
ScaleBar::ScaleBar(double value, double measurementUnit, const std::vector<double>& proportions, Texture* topTexture,
                   Texture* bottomTexture)
    : _measurementScale(value, 0, proportions.size() * measurementUnit, measurementUnit),
      _boundaries(boundariesOf(proportions)), _litStars(GUIUtil::createImageLoader(topTexture, false)) {
    if (bottomTexture) {
        BaseSheet::setBackgroundSkin(GUIUtil::createImageLoader(bottomTexture, false));
    }
    BaseSheet::setForegroundSkin(_litStars);
    autoFillBackgroundSkin = autoFillForegroundSkin = true;
    // The cut follows a new value at once, without waiting for the next draw.
    _measurementScale.onChangeValueFunc = [this] { clipLitStars(); };
}

Ref<ScaleBar> ScaleBar::create5StarsBar(double width, double height, double value,
                                        const std::vector<double>& proportions, double measurementUnit,
                                        Texture* topTexture, Texture* bottomTexture) {
    const std::vector<double> halfStars(10, 0.1);
    auto bar =
        make<ScaleBar>(value, measurementUnit, proportions.empty() ? halfStars : proportions,
                       orThemes(topTexture, "rating/5 stars top"), orThemes(bottomTexture, "rating/5 stars bottom"));
    bar->setSize(width, height);
    return bar;
}

Ref<ScaleBar> ScaleBar::create3StarsBar(double width, double height, double value,
                                        const std::vector<double>& proportions, double measurementUnit,
                                        Texture* topTexture, Texture* bottomTexture) {
    // Two entries make one star, so the middle star, at 106, is wider than the outer ones at 86.
    const std::vector<double> halfStars{43, 43, 53, 53, 43, 43};
    auto bar =
        make<ScaleBar>(value, measurementUnit, proportions.empty() ? halfStars : proportions,
                       orThemes(topTexture, "rating/3 stars top"), orThemes(bottomTexture, "rating/3 stars bottom"));
    bar->setSize(width, height);
    return bar;
}

Size ScaleBar::measure() {
    return {_litStars->texture()->width(), _litStars->texture()->height()};
}

void ScaleBar::draw() {
    BaseSheet::draw();
    // The clip depends on the bar's actual size, which may have changed since the last value was
    // set.
    clipLitStars();
}

// In a bar of 200 by 30, a picture of 100 by 30 is 100 wide and starts at 50.
Rectangle ScaleBar::pictureArea() const {
    const Texture& picture = *_litStars->texture();
    const double width = std::min(actualWidth(), picture.width() * actualHeight() / picture.height());
    return {(actualWidth() - width) / 2, 0, width, actualHeight()};
}

void ScaleBar::clipLitStars() {
    const Rectangle picture = pictureArea();
    // The number of lit units is itself the index: 5 of 10 equal units give 0.5. The limit keeps a
    // larger step from reading past the last boundary.
    const double litShare = _boundaries[std::min<std::size_t>(step(), _boundaries.size() - 1)];
    // The clip is measured from the bar's left edge, so the empty space before the picture is
    // added. With the picture at 50 and 100 wide, a share of 0.5 cuts at 100.
    _litStars->setClipRect(Rectangle{0, 0, picture.x + picture.width * litShare, picture.height});
}

void ScaleBar::setHasInteraction(bool hasInteraction) {
    // Setting the same state twice stops here, so the listener is not added a second time.
    if (std::exchange(_hasInteraction, hasInteraction) == hasInteraction) {
        return;
    }
    setTouchable(hasInteraction);
    _touchArea = hasInteraction ? TouchArea::Whole : TouchArea::Children;
    if (hasInteraction) {
        addEventListener(TouchEvent::TOUCH, this, &ScaleBar::onTouch);
    } else {
        removeEventListener(TouchEvent::TOUCH, this, &ScaleBar::onTouch);
    }
}

void ScaleBar::onTouch(TouchEvent& event) {
    const Rectangle picture = pictureArea();
    // One touch at most is used for each event, and a finger just lifted comes before one that
    // moves or has just landed.
    for (const TouchPhase phase : {TouchPhase::Ended, TouchPhase::Moved, TouchPhase::Began}) {
        const Touch* touch = event.getTouch(this, phase);
        // An empty picture would make the division below one by zero.
        if (!touch || picture.isEmpty()) {
            continue;
        }
        // The unit under the finger is the last that is lit; left of the picture there is none.
        const double share = (touch->getLocation(this).x - picture.x) / picture.width;
        // With ten equal units a share of 0.42 lies past the boundaries 0 to 0.4, which are five,
        // so the step is 5. A negative share finds none and gives 0.
        setStep(static_cast<int>(std::ranges::upper_bound(_boundaries, share) - _boundaries.begin()));
        // Sent for every touch that is used, even when the step stays the same.
        dispatchEventWith(Event::CHANGE);
        return;
    }
}

} // namespace vantor
