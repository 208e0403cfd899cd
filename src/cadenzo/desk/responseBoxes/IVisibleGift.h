#pragma once

#include "cadenzo/Prelude.h"

namespace platform {
class Button;
}

namespace cadenzo {

/// Decides what a gift turns into.
class IVisibleGift : public virtual Object {
public:
    /// Called once, when the gift bursts: the moment to take it and grant its content. Answers what to show, if
    /// anything.
    virtual Ref<Button> getVisibleGift() = 0;
};

} // namespace cadenzo
