/*
 * Animates a screen and its template as one: neither a show nor a hide starts while either of them
 * is still moving, and a hide lasts as long as the slower one.
 */
#include "vantor/display/screens/TemplateScreen.h"

namespace vantor {

TemplateScreen::TemplateScreen(std::string name, BaseTemplate* prototype, GUIDesigner* designer,
                               ITransitionListener* listener)
    : TemplateOwner(std::move(name), listener) {
    cloneTemplate(prototype, designer, "Declare template prototype needed.");
}

bool TemplateScreen::isAnimating() const {
    return _template->isAnimating() || BaseScreen::isAnimating();
}

bool TemplateScreen::startShowAnimation() {
    if (isAnimating()) {
        return false;
    }
    if (!isCreated()) {
        // `BaseScreen` refuses to animate a screen that is not yet created. Here it is created on
        // the spot, so that the animation has something to move.
        validate();
    }
    if (_showAnimationFunc) {
        _showAnimationFunc(this);
    }
    _template->startShowAnimation();
    return true;
}

double TemplateScreen::startHideAnimation() {
    if (isAnimating()) {
        // NaN marks a refused hide, as distinct from 0, a hide that takes no time.
        return NaN;
    }
    const double ownSeconds = _hideAnimationFunc ? _hideAnimationFunc(this) : 0;
    // With 0.3 seconds for the screen and 0.5 for the template, the answer is 0.5.
    return std::max(ownSeconds, _template->startHideAnimation());
}

InBetweenScreen::InBetweenScreen(std::string name, const UiText& title, Button* btnBack, Button* btnNext,
                                 DefaultTemplate* prototype, GUIDesigner* designer, ITransitionListener* listener)
    : TemplateScreen(std::move(name), prototype, designer, listener), _btnBack(btnBack), _btnNext(btnNext) {
    getTemplate()->setTitle(title);
    // A missing next button is left out of the list, not passed as a null entry.
    getTemplate()->setResponseArea(btnNext ? Responses{btnBack, btnNext} : Responses{btnBack});
}

} // namespace vantor
