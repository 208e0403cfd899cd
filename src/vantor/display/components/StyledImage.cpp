/*
 * Styles an image from its provider a single time, behind a flag that is tripped by the first
 * arrival on the stage or by an earlier call to validate. ScaledImage picks between a fixed scale
 * and a style token. StickyIcon extends validate, so it also places itself beside its target again
 * on later calls, long after the styling is done.
 */
#include "vantor/display/components/StyledImage.h"

#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

void StyledImage::onCreated() {
    Image::onCreated();
    // The call is virtual, and StickyIcon answers with its own provider; made from the StyledImage
    // constructor, it would reach the base version instead.
    _styleProvider = defaultStyleProvider();
    addEventListener(Event::ADDED_TO_STAGE, this, &StyledImage::onFirstAddedToStage);
}

void StyledImage::onFirstAddedToStage() {
    removeEventListener(Event::ADDED_TO_STAGE, this, &StyledImage::onFirstAddedToStage);
    validate();
}

void StyledImage::validate() {
    // The flag is set before the provider is tested, so a first call with a null provider uses up
    // the one styling.
    if (!std::exchange(_isInitialized, true) && _styleProvider) {
        _styleProvider->applyStyles(this);
    }
}

void StyledImage::setStyleProvider(StyleProvider* provider) {
    _styleProvider = provider;
    // Without a parent, styling waits for a later validate; once initialized, a new provider is
    // stored but not applied.
    if (parent()) {
        validate();
    }
}

void StyledImage::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

ScaledImage::ScaledImage(Texture* texture, double scale) : StyledImage(texture) {
    if (std::isnan(scale)) {
        styleNameList().add(DefaultTheme::IS_SCALED);
    } else {
        setScale(scale);
    }
}

StickyIcon::StickyIcon(Texture* texture, Control* stickyTo, ValidateFunc validateFunc)
    : StyledImage(texture), _stickyTo(stickyTo), _validateFunc(std::move(validateFunc)) {
    setTouchable(false);
}

void StickyIcon::additionalOffset(double x, double y) {
    additionalOffsetX = x;
    additionalOffsetY = y;
}

void StickyIcon::validate() {
    // Styling runs first, so that an offset set by a style already counts in the placement below.
    StyledImage::validate();
    if (_stickyTo) {
        // For a target at x 100, 80 wide, with ratio 0.5 and an additional 4, x becomes 100 + 4 +
        // 40 = 144.
        const Point within = offsetWithin({_stickyTo->width(), _stickyTo->height()});
        move(_stickyTo->x() + additionalOffsetX + within.x, _stickyTo->y() + additionalOffsetY + within.y);
    }
    if (_validateFunc) {
        _validateFunc(this);
    }
}

Point StickyIcon::offsetWithin(Size target) const {
    if (const auto* ratios = std::get_if<Point>(&offset)) {
        return {ratios->x * target.width, ratios->y * target.height};
    }
    if (const auto* edges = std::get_if<Insets>(&offset)) {
        const auto along = [](double near, double far, double length) {
            // On a length of 80, near 0 and far 10 give 70, near 5 and far 10 give 5, and two
            // zeros give 0.
            return near != 0 || far == 0 ? near : length - far;
        };
        return {along(edges->left, edges->right, target.width), along(edges->top, edges->bottom, target.height)};
    }
    return {};
}

} // namespace vantor
