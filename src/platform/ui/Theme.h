#pragma once

#include "platform/ui/StyleProvider.h"

#include <set>

namespace platform {

/// The base of a theme: it fills the `globalStyleProvider` of each class of control that it styles.
class Theme : public virtual Object {
public:
    /// Takes the theme's style functions out of the providers again.
    virtual void dispose();

protected:
    /// The token under which a class's default function is registered.
    static constexpr std::string_view DEFAULT_STYLE{};

    /// Makes a member function of this theme the look of every `Target` that carries `styleName`.
    /// The call is virtual, so a derived theme that overrides the function changes the look.
    template <class Target, class Self, class Result, class Parameter>
    void setStyle(std::string_view styleName, Result (Self::*initializer)(Parameter*)) {
        _providers.insert(&Target::globalStyleProvider);
        Target::globalStyleProvider.setFunction(styleName, tied(this, [this, initializer](IControl* control) {
                                                    (static_cast<Self*>(this)->*initializer)(
                                                        dynamic_cast<Target*>(control));
                                                }));
    }

private:
    std::set<StyleProvider*> _providers;
};

} // namespace platform
